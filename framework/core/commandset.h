/*
 * Keeps one bit for each command from 0 to 255 and answers whether a command is enabled. The
 * operators forward to enableCmd and disableCmd or work on the bits directly, so no change reaches
 * a command outside that range.
 */
#pragma once
#include "framework/core/types.h"
#include <bitset>

// The set of enabled commands. Commands 0-255 can be disabled; above 255 always enabled.
class TCommandSet {
public:
    TCommandSet() = default;

    // The range is tested first because bitset::test throws for 256 and up; a negative command
    // counts as disabled.
    bool has(int cmd) const { return cmd > 255 || (cmd >= 0 && bits.test(size_t(cmd))); }
    void enableCmd(int cmd) { if (cmd >= 0 && cmd <= 255) bits.set(size_t(cmd)); }
    void disableCmd(int cmd) { if (cmd >= 0 && cmd <= 255) bits.reset(size_t(cmd)); }
    void enableCmd(const TCommandSet& s) { bits |= s.bits; }
    void disableCmd(const TCommandSet& s) { bits &= ~s.bits; }
    void enableAll() { bits.set(); }
    // Looks at the stored bits only: an empty set still has command 300.
    bool isEmpty() const { return bits.none(); }

    TCommandSet& operator+=(int cmd) { enableCmd(cmd); return *this; }
    TCommandSet& operator-=(int cmd) { disableCmd(cmd); return *this; }
    TCommandSet& operator+=(const TCommandSet& s) { enableCmd(s); return *this; }
    TCommandSet& operator-=(const TCommandSet& s) { disableCmd(s); return *this; }
    friend TCommandSet operator&(TCommandSet a, const TCommandSet& b) { a.bits &= b.bits; return a; }
    friend TCommandSet operator|(TCommandSet a, const TCommandSet& b) { a.bits |= b.bits; return a; }
    friend bool operator==(const TCommandSet& a, const TCommandSet& b) { return a.bits == b.bits; }
    friend bool operator!=(const TCommandSet& a, const TCommandSet& b) { return !(a == b); }

private:
    std::bitset<256> bits;
};
