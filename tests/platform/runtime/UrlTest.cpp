/*
 * Checks that encoding keeps a value from breaking out of its field, and which addresses count as
 * web or store addresses.
 */
#include "platform/runtime/Url.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_view_literals;

TEST(Url, AValueCannotChangeTheFieldsAroundIt) {
    const UrlFields fields{{"a b", "x&y=z#+%"}, {"empty", ""}, {"name", "É-._~9"}};
    // A query and a form differ only in the space, %20 or +; a real plus becomes %2B in both.
    EXPECT_EQ(encodeQuery(fields), "a%20b=x%26y%3Dz%23%2B%25&empty=&name=%C3%89-._~9");
    EXPECT_EQ(encodeForm(fields), "a+b=x%26y%3Dz%23%2B%25&empty=&name=%C3%89-._~9");
    EXPECT_EQ(percentEncode("a/\0 b"sv), "a%2F%00%20b");
}

TEST(Url, KnowsWebAndStoreAddressesFromAllElse) {
    EXPECT_TRUE(isWebAddress("http://example.org"));
    EXPECT_TRUE(isWebAddress("HTTPS://example.org/é"));
    EXPECT_TRUE(isStoreAddress("market://details?id=a"));
    // The sv suffix keeps the bytes after the NUL, which a plain C string would cut off.
    for (const auto url : {""sv, "http://"sv, "file:///etc/passwd"sv, "javascript:http://a"sv,
                           " http://a"sv, "-http://a"sv, "http://a\nb"sv, "market://a\0b"sv}) {
        EXPECT_FALSE(isWebAddress(url) || isStoreAddress(url)) << url;
    }
}

} // namespace
} // namespace platform
