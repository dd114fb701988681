/*
 * Checks that an HttpRequest holds one value per header name, whatever its letter case, and drops
 * CR and LF from values.
 */
#include "OrvalinCore/AI/HttpRequest.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpRequestTest, HeadersReplaceByNameAndDropLineBreaks)
{
    HttpRequest request;
    request.setHeader("X-Api-Key", "first");
    request.setHeader("x-api-key", "sk-1\r\nX-Injected: yes\n");
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.header("X-API-KEY"), QByteArray("sk-1X-Injected: yes"));
    EXPECT_FALSE(request.header("X-Injected"));
}

} // namespace
