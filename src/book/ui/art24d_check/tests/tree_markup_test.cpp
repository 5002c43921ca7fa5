// SPDX-License-Identifier: GPL-3.0-or-later
// The tree cells' markup as rich text: styles by run, tags closed out of
// order, entities, what is no markup shown as typed.
#include "book_ui/art24d_check/tree_markup.h"
#include <gtest/gtest.h>

namespace qx::book_ui::tree_markup_test {
namespace {

TEST(TreeMarkup, RunsTakeTheirStyles)
{
    struct Przypadek {
        const char* znaczniki;
        const char* html;
        const char* tekst;
    } przypadki[] = {
        {"<b><color=clNavy>Alfa &amp; Syn</color></b>",
         "<span><span style=\"font-weight:bold;color:#000080\">Alfa &amp; Syn</span></span>", "Alfa & Syn"},
        {"opis; \n<b><color=clRed>rekomendacja</b> - usunięcie zapisu</color>",
         "<span>opis; <br><span style=\"font-weight:bold;color:#ff0000\">rekomendacja</span>"
         "<span style=\"color:#ff0000\"> - usunięcie zapisu</span></span>",
         "opis; \nrekomendacja - usunięcie zapisu"},
        {"<color=clRed><u>Beta</u></color>",
         "<span><span style=\"text-decoration:underline;color:#ff0000\">Beta</span></span>", "Beta"},
        {"a < b & <script>", "<span>a &lt; b &amp; &lt;script&gt;</span>", "a < b & <script>"},
        {"<color=nieznany>x", "<span>&lt;color=nieznany&gt;x</span>", "<color=nieznany>x"},
        {"", "<span></span>", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZnacznikiDrzewaNaHtml(QString::fromUtf8(p.znaczniki)), QString::fromUtf8(p.html)) << p.znaczniki;
        EXPECT_EQ(ZnacznikiDrzewaNaTekst(QString::fromUtf8(p.znaczniki)), QString::fromUtf8(p.tekst)) << p.znaczniki;
    }
}

} // namespace
} // namespace qx::book_ui::tree_markup_test
