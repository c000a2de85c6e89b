#include <gtest/gtest.h>
#include "frame/conventions.h"
TEST(Smoke, Builds) { EXPECT_EQ(sheet::pass_count(3.5), 3); }
