#pragma once

class ipstream;
class opstream;

// Marker for the constructors that make an object to be filled by read().
struct StreamableInit {};
inline constexpr StreamableInit streamableInit{};

// An object that object streams can write and read back by its registered class name.
class TStreamable {
public:
    virtual ~TStreamable() = default;
    // The name under which the class is registered (TStreamableClass).
    virtual const char* streamableName() const = 0;
    // Writes the object's fields (bases first).
    virtual void write(opstream& os) = 0;
    // Reads the fields written by write(); returns this.
    virtual void* read(ipstream& is) = 0;
};
