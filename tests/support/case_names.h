#pragma once
// Names the instances of a parameterised test by their cases' `name` field, so that CTest lists
// what each case checks, and the same in every checkout (a printed value would put addresses
// or build paths into the name):
//
//   INSTANTIATE_TEST_SUITE_P(Paths, Extension, testing::ValuesIn(cases), namedByCase);
#include <gtest/gtest.h>
#include <string>

inline constexpr struct {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
} namedByCase;
