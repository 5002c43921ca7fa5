// SPDX-License-Identifier: GPL-3.0-or-later
// The form image keeps every named control with what it shows, and reads
// back; other bytes are no image.
#include "core/history/form_image.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

template <class W>
W* nazwany(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

TEST(FormImage, KeepsEveryNamedControlWithWhatItShows)
{
    QWidget forma;
    forma.setObjectName(QStringLiteral("TFZapisRejestr"));
    auto* uklad = new QVBoxLayout(&forma);
    auto* numer = nazwany(new QLineEdit(QStringLiteral("FV 1/2024"), &forma), "ENumerDowodu");
    auto* grupa = nazwany(new QGroupBox(QStringLiteral(" Daty "), &forma), "GDaty");
    // An unnamed panel: its controls belong to the named control above it.
    auto* panel = new QWidget(grupa);
    auto* data = nazwany(new QDateEdit(QDate(2024, 3, 5), panel), "EDataWystawienia");
    auto* marza = nazwany(new QCheckBox(QStringLiteral("VAT marża"), &forma), "cbMarza");
    marza->setChecked(true);
    auto* typ = nazwany(new QComboBox(&forma), "CTypVAT");
    typ->addItems({QStringLiteral("Sprzedaż krajowa"), QStringLiteral("Eksport")});
    typ->setCurrentIndex(1);
    auto* numerWRej = nazwany(new QSpinBox(&forma), "ENumer");
    numerWRej->setValue(17);
    numerWRej->setEnabled(false);
    auto* etykieta = nazwany(new QLabel(QStringLiteral("Nr dowodu"), &forma), "LNumerDowodu");
    auto* ok = nazwany(new QPushButton(QStringLiteral("Zapisz"), &forma), "BOK");
    etykieta->hide();
    // A tab widget's pages stand in an inner part of it.
    auto* zakladki = nazwany(new QTabWidget(&forma), "PageControl");
    auto* strona = new QWidget;
    nazwany(new QLineEdit(QStringLiteral("*ZW*"), strona), "EUwagi");
    zakladki->addTab(strona, QStringLiteral("&Podstawowe"));
    for (QWidget* w : std::initializer_list<QWidget*>{numer, grupa, marza, typ, numerWRej, etykieta, ok, zakladki})
        uklad->addWidget(w);

    const TObrazFormatki obraz(forma);
    // Read when asked: what the user typed last is in it.
    numer->setText(QStringLiteral("FV 2/2024"));
    const std::optional<ObrazFormatkiHistorii> o = CzytajObrazFormatki(obraz.ObrazFormatki());
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->Nazwa, QStringLiteral("TFZapisRejestr"));

    const struct {
        const char* nazwa;
        const char* klasa;
        const char* rodzic;
        bool wlaczona, widoczna;
        const char* wlasciwosc;
        QVariant wartosc;
    } przypadki[] = {
        {"ENumerDowodu", "QLineEdit", "TFZapisRejestr", true, true, "text", QStringLiteral("FV 2/2024")},
        {"GDaty", "QGroupBox", "TFZapisRejestr", true, true, "title", QStringLiteral(" Daty ")},
        {"EDataWystawienia", "QDateEdit", "GDaty", true, true, "date", QDate(2024, 3, 5)},
        {"cbMarza", "QCheckBox", "TFZapisRejestr", true, true, "checked", true},
        {"CTypVAT", "QComboBox", "TFZapisRejestr", true, true, "currentText", QStringLiteral("Eksport")},
        {"ENumer", "QSpinBox", "TFZapisRejestr", false, true, "value", 17},
        {"LNumerDowodu", "QLabel", "TFZapisRejestr", true, false, "text", QStringLiteral("Nr dowodu")},
        {"BOK", "QPushButton", "TFZapisRejestr", true, true, "text", QStringLiteral("Zapisz")},
        {"PageControl", "QTabWidget", "TFZapisRejestr", true, true, "currentIndex", 0},
        {"EUwagi", "QLineEdit", "PageControl", true, true, "text", QStringLiteral("*ZW*")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const KontrolkaObrazu* k = o->Kontrolka(QString::fromLatin1(p.nazwa));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Klasa, QString::fromLatin1(p.klasa));
        EXPECT_EQ(k->Rodzic, QString::fromLatin1(p.rodzic));
        EXPECT_EQ(k->Wlaczona, p.wlaczona);
        EXPECT_EQ(k->Widoczna, p.widoczna);
        EXPECT_EQ(k->Wartosci.value(QString::fromLatin1(p.wlasciwosc)), p.wartosc);
    }
    // A push button that cannot be ticked keeps no tick; the inner parts of
    // compound controls are no controls of the form.
    EXPECT_FALSE(o->Kontrolka(QStringLiteral("BOK"))->Wartosci.contains(QStringLiteral("checked")));
    EXPECT_EQ(o->Kontrolka(QStringLiteral("qt_spinbox_lineedit")), nullptr);
    EXPECT_EQ(o->Kontrolka(QStringLiteral("qt_tabwidget_stackedwidget")), nullptr);
    EXPECT_EQ(o->Kontrolki.size(), 10);
}

TEST(FormImage, OtherBytesAreNoImage)
{
    EXPECT_FALSE(CzytajObrazFormatki(QByteArray()).has_value());
    EXPECT_FALSE(CzytajObrazFormatki(QByteArray("\x00\x01TPF0\xff", 7)).has_value());
    QWidget forma;
    forma.setObjectName(QStringLiteral("F"));
    nazwany(new QLineEdit(&forma), "E");
    const QByteArray obraz = TObrazFormatki(forma).ObrazFormatki();
    EXPECT_FALSE(CzytajObrazFormatki(obraz.left(obraz.size() - 3)).has_value());
}

} // namespace
} // namespace qx::test
