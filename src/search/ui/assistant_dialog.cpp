// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/query_language.h"
#include "search_ui/search_window.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::search_ui {

TFAsystenWyszukiwania::TFAsystenWyszukiwania(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FAsystenWyszukiwania"));
    setWindowTitle(QStringLiteral("Asystent wyszukiwania"));
    auto* uklad = new QFormLayout(this);
    Rodzaj = new QComboBox(this);
    for (const auto& r : search::RodzajeAsystenta())
        Rodzaj->addItem(r.Nazwa + QStringLiteral(" ") + r.Kod);
    Rodzaj->setCurrentIndex(int(search::RodzajeAsystenta().size()) - 1);
    uklad->addRow(QStringLiteral("Rodzaj dokumentu"), Rodzaj);
    const auto pole = [&](QLineEdit*& e, const char* podpis) {
        e = new QLineEdit(this);
        uklad->addRow(QString::fromUtf8(podpis), e);
        connect(e, &QLineEdit::textChanged, this, &TFAsystenWyszukiwania::Przebuduj);
    };
    pole(Netto, "Netto");
    pole(VAT, "VAT");
    pole(Wartosc, "Wartość");
    pole(Data, "Data (rrrrmmdd)");
    pole(Numer, "Nr dokumentu");
    pole(Uzytkownik, "Użytkownik");
    InneCechy = new QPlainTextEdit(this);
    uklad->addRow(QStringLiteral("Inne cechy"), InneCechy);
    connect(InneCechy, &QPlainTextEdit::textChanged, this, &TFAsystenWyszukiwania::Przebuduj);
    Linia = new QLineEdit(this);
    Linia->setReadOnly(true);
    uklad->addRow(Linia);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    uklad->addRow(przyciski);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The enabling follows the user's choice; at the start every field is on.
    connect(Rodzaj, &QComboBox::activated, this, [this](int i) {
        const auto& r = search::RodzajeAsystenta().at(i);
        Netto->setEnabled(r.Netto);
        Wartosc->setEnabled(r.Wartosc);
        VAT->setEnabled(r.VAT);
        Data->setEnabled(r.Data);
        Numer->setEnabled(r.Numer);
        wybrany_ = true;
        Przebuduj();
    });
    Przebuduj();
}

void TFAsystenWyszukiwania::Przebuduj()
{
    search::TPolaAsystenta p;
    p.Rodzaj = Rodzaj->currentIndex();
    p.WszystkieWlaczone = !wybrany_;
    p.Netto = Netto->text();
    p.VAT = VAT->text();
    p.Wartosc = Wartosc->text();
    p.Data = Data->text();
    p.Numer = Numer->text();
    p.Uzytkownik = Uzytkownik->text();
    p.InneCechy = InneCechy->toPlainText().split(u'\n');
    Linia->setText(search::LiniaAsystenta(p, QLocale().decimalPoint().at(0)));
}

} // namespace qx::search_ui
