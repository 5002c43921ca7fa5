// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/base64.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace qx;

namespace {

struct Base64Case {
    const char* encoded;
    const char* decoded;
};

class Base64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64, Decodes)
{
    EXPECT_EQ(DekodujBase64(QString::fromLatin1(GetParam().encoded)), QString::fromUtf8(GetParam().decoded))
        << GetParam().encoded;
}

INSTANTIATE_TEST_SUITE_P(Base64, Base64, ::testing::Values(
    // RFC 4648 test vectors.
    Base64Case{"", ""},
    Base64Case{"Zg==", "f"},
    Base64Case{"Zm8=", "fo"},
    Base64Case{"Zm9v", "foo"},
    Base64Case{"Zm9vYg==", "foob"},
    Base64Case{"Zm9vYmE=", "fooba"},
    Base64Case{"Zm9vYmFy", "foobar"},
    Base64Case{"Zm9vYg", "foob"},                    // padding left out
    Base64Case{"Zm9v\r\nYmFy", "foobar"},            // line breaks skipped
    Base64Case{"MjAxMy0wMy0wNVQxMjozNDo1Ng==", "2013-03-05T12:34:56"},
    Base64Case{"Pj4+", ">>>"},                       // "+" in the alphabet
    Base64Case{"PDw/", "<<?"},                       // "/" in the alphabet
    Base64Case{"YWIAY2Q=", "ab"},                    // ends at the first zero byte
    Base64Case{"xYHDs2TFug==", "Łódź"},
    Base64Case{"Zm9v*mFy", ""},                      // outside the alphabet
    Base64Case{"Zm9v-_", ""}));                      // URL alphabet is not the standard one

} // namespace
