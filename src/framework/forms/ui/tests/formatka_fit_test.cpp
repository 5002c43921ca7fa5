// SPDX-License-Identifier: GPL-3.0-or-later
// An edit form grows, as far as its screen allows, until what it shows fits:
// its title, its tabs side by side, its wrapped captions, and a scrolled
// page beside the vertical scroll bar that page brings.
#include "framework/forms/formatka.h"
#include "support/form_fit.h"
#include "test_forms.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Gives a plain form content that strains its size in one way at a time, shows it modally and asks
// NiedopasowanieOkna what does not fit. An empty list means that the form has grown enough. The
// content is put in before the form is shown, so the growth has to happen on showing.
const QString Podpis = QStringLiteral("Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku "
                                      "dochodowego, przekazana w terminie");

TEST(FormFit, AFormGrowsUntilWhatItShowsFits)
{
    const struct {
        const char* nazwa;
        std::function<void(TFFormatka&)> zawartosc;
    } przypadki[] = {
        {"a long title",
         [](TFFormatka& f) {
             f.setWindowTitle(QStringLiteral("Dodawanie nowego zestawu stawek podatku dochodowego od osób fizycznych"));
         }},
        {"tabs side by side",
         [](TFFormatka& f) {
             auto* z = new QTabWidget(f.Klient);
             for (int i = 0; i < 5; ++i)
                 z->addTab(new QWidget(z), QStringLiteral("Zakładka numer %1").arg(i));
             (new QVBoxLayout(f.Klient))->addWidget(z);
         }},
        {"a wrapped caption on a line of its own",
         [](TFFormatka& f) {
             auto* l = new QFormLayout(f.Klient);
             for (int i = 0; i < 3; ++i) {
                 // The doubled text needs several lines, and a wrapped label's height depends on
                 // its width, so the row cannot be measured by a fixed size hint.
                 auto* p = new QLabel(Podpis + u' ' + Podpis, f.Klient);
                 p->setWordWrap(true);
                 l->addRow(p);
                 l->addRow(QStringLiteral("Kwota"), new QLineEdit(f.Klient));
             }
         }},
        {"a tall scrolled page",
         [](TFFormatka& f) {
             auto* s = new QScrollArea(f.Klient);
             s->setWidgetResizable(true);
             auto* strona = new QWidget;
             // On a screen lower than 2000 the page has to scroll, and the vertical bar takes
             // width of its own; 520 must still fit beside it.
             strona->setMinimumSize(520, 2000);
             s->setWidget(strona);
             (new QVBoxLayout(f.Klient))->addWidget(s);
         }},
    };
    for (const auto& p : przypadki) {
        // A fresh form for each case, so that room gained in one cannot help the next.
        TFFormatka f;
        p.zawartosc(f);
        test::runModal(f, [&] {
            EXPECT_EQ(test::NiedopasowanieOkna(&f), QStringList()) << p.nazwa;
        });
    }
}

} // namespace
} // namespace qx
