/*
 * Registers one test that succeeds without checking any value.
 */
#include <gtest/gtest.h>
TEST(Numbers, Placeholder) { SUCCEED(); }
