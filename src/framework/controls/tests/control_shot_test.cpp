// SPDX-License-Identifier: GPL-3.0-or-later
// The control snapshot's round trip.
#include "framework/controls/control_shot.h"
#include "framework/forms/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx {
namespace {

// A declaration panel: a group box with an edit, a label, a button, a check
// box and a spin box, and a nested panel with a second edit.
struct Panel {
    QWidget okno;
    QWidget* panel = new QWidget(&okno);
    QGroupBox* grupa = new QGroupBox(QStringLiteral("PIT-11"), panel);
    QLineEdit* edit = new QLineEdit(grupa);
    QLabel* etykieta = new QLabel(QStringLiteral("Dochód"), grupa);
    QPushButton* przycisk = new QPushButton(QStringLiteral("Oblicz"), grupa);
    QCheckBox* znacznik = new QCheckBox(QStringLiteral("Korekta"), grupa);
    QSpinBox* licznik = new QSpinBox(grupa);
    QWidget* wewnetrzny = new QWidget(panel);
    QLineEdit* edit2 = new QLineEdit(QStringLiteral("12,00"), wewnetrzny);

    Panel()
    {
        edit->setReadOnly(true);
        UstawTag(edit, 5);
        przycisk->setEnabled(false);
        znacznik->setChecked(false);
        okno.show();
    }
};

TEST(ControlShot, RoundTripPutsBackReadOnlyEmptyEditsAndCaptions)
{
    Panel p;
    TControlShot shot;
    shot.Zapamietaj(p.panel);

    p.edit->setReadOnly(false);
    p.edit->setText(QStringLiteral("1 234,00"));
    UstawTag(p.edit, 9);
    p.etykieta->setText(QStringLiteral("Strata"));
    p.grupa->setTitle(QStringLiteral("PIT-40"));
    p.przycisk->setText(QStringLiteral("Usuń"));
    p.przycisk->setEnabled(true);
    p.edit2->setText(QStringLiteral("0,00"));
    p.edit2->hide();
    p.wewnetrzny->setEnabled(false);

    shot.Przywroc();
    EXPECT_TRUE(p.edit->isReadOnly());
    EXPECT_TRUE(p.edit->text().isEmpty());
    EXPECT_EQ(Tag(p.edit), 5);
    EXPECT_EQ(p.etykieta->text(), QStringLiteral("Dochód"));
    EXPECT_EQ(p.grupa->title(), QStringLiteral("PIT-11"));
    EXPECT_EQ(p.przycisk->text(), QStringLiteral("Oblicz"));
    EXPECT_FALSE(p.przycisk->isEnabled());
    EXPECT_EQ(p.edit2->text(), QStringLiteral("12,00"));
    EXPECT_TRUE(p.edit2->isVisible());
    EXPECT_TRUE(p.wewnetrzny->isEnabled());
}

TEST(ControlShot, OtherControlsGetBackOnlyEnabledTagAndVisibility)
{
    Panel p;
    TControlShot shot;
    shot.Zapamietaj(p.grupa);
    p.znacznik->setText(QStringLiteral("Inny"));
    p.znacznik->setChecked(true);
    p.znacznik->setEnabled(false);
    p.znacznik->hide();
    UstawTag(p.znacznik, 3);
    p.licznik->setValue(7);

    shot.Przywroc();
    EXPECT_TRUE(p.znacznik->isEnabled());
    EXPECT_TRUE(p.znacznik->isVisible());
    EXPECT_EQ(Tag(p.znacznik), 0);
    EXPECT_EQ(p.znacznik->text(), QStringLiteral("Inny"));
    EXPECT_TRUE(p.znacznik->isChecked());
    // The spin box's own edit is its inner part: its value stays.
    EXPECT_EQ(p.licznik->value(), 7);
}

TEST(ControlShot, ParentsComeBeforeChildrenAndClearEmpties)
{
    Panel p;
    TControlShot shot;
    shot.Zapamietaj(p.panel);
    // panel, group box and its five controls, the nested panel and its edit.
    EXPECT_EQ(shot.Count(), 9);
    shot.Wyczysc();
    EXPECT_EQ(shot.Count(), 0);
}

TEST(ControlShot, ControlsDeletedSinceAreSkipped)
{
    Panel p;
    TControlShot shot;
    shot.Zapamietaj(p.panel);
    delete p.wewnetrzny;
    p.grupa->setTitle(QStringLiteral("x"));
    shot.Przywroc();
    EXPECT_EQ(p.grupa->title(), QStringLiteral("PIT-11"));
}

} // namespace
} // namespace qx
