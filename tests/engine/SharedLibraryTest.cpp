/*
 * Checks run-time library loading against the C library, which a glibc Linux system has, and
 * against a name that does not exist. A failed lookup must return false and leave the function
 * pointer null.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/SharedLibrary.h"

using engine::SharedLibrary;

namespace {

TEST(SharedLibrary, FindsFunctionsOfALoadedLibrary) {
  SharedLibrary libc("libc.so.6");
  ASSERT_TRUE(libc.Open()) << libc.Error();
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(libc.Find(length, "strlen"));
  EXPECT_EQ(length("dilly"), 5u);
  EXPECT_TRUE(libc.Error().empty());
}

TEST(SharedLibrary, AMissingFunctionIsNamedAndTheFirstErrorKept) {
  SharedLibrary libc("libc.so.6");
  ASSERT_TRUE(libc.Open());
  int (*missing)() = nullptr;
  EXPECT_FALSE(libc.Find(missing, "no_such_function_here"));
  EXPECT_EQ(missing, nullptr);
  // This lookup fails as well, yet the error must still name the first missing function.
  EXPECT_FALSE(libc.Find(missing, "another_missing_one"));
  EXPECT_NE(libc.Error().find("no_such_function_here"), std::string::npos) << libc.Error();
}

TEST(SharedLibrary, ALibraryThatIsNotThereFindsNothing) {
  SharedLibrary none("libdilly-not-installed.so.9");
  EXPECT_FALSE(none.Open());
  EXPECT_NE(none.Error().find("libdilly-not-installed.so.9"), std::string::npos) << none.Error();
  decltype(&std::strlen) length = nullptr;
  // Looking up a function after a failed open must fail quietly and not crash.
  EXPECT_FALSE(none.Find(length, "strlen"));
  EXPECT_EQ(length, nullptr);
}

}  // namespace
