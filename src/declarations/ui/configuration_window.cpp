// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/configuration_window.h"
#include "core/data/query.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::declarations_ui {

namespace {

using declarations::TAutorDeklaracji;
using declarations::TUrzadDeklaracji;

QLabel* nazwaTypu(const QString& nazwa, int typ, QWidget* rodzic)
{
    auto* l = new QLabel(nazwa, rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setProperty("tag", typ);
    return l;
}

// A tab: the note above a scroll box whose frames stack from the top.
QScrollArea* zakladka(QTabWidget* strony, const QString& tytul, const QString& opis, QVBoxLayout*& ramki)
{
    auto* strona = new QWidget(strony);
    auto* uklad = new QVBoxLayout(strona);
    auto* notka = new QLabel(opis, strona);
    notka->setWordWrap(true);
    uklad->addWidget(notka);
    auto* przewijanie = new QScrollArea(strona);
    przewijanie->setWidgetResizable(true);
    auto* wnetrze = new QWidget(przewijanie);
    ramki = new QVBoxLayout(wnetrze);
    ramki->addStretch();
    przewijanie->setWidget(wnetrze);
    uklad->addWidget(przewijanie);
    strony->addTab(strona, tytul);
    return przewijanie;
}

} // namespace

TFrAutorDeklaracji::TFrAutorDeklaracji(const TAutorDeklaracji& a, QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* u = new QGridLayout(this);
    LNazwa = nazwaTypu(a.NazwaTypu, a.Typ, this);
    CZalogowany = new QCheckBox(QStringLiteral("Użytkownik zalogowany w chwili tworzenia deklaracji"), this);
    LNazwisko = new QLabel(QStringLiteral("Nazwisko"), this);
    ENazwisko = new QLineEdit(a.Nazwisko, this);
    LImie = new QLabel(QStringLiteral("Imię"), this);
    EImie = new QLineEdit(a.Imie, this);
    LTelefon = new QLabel(QStringLiteral("Telefon"), this);
    ETelefon = new QLineEdit(a.Telefon, this);
    BPrzypisz = new QPushButton(QStringLiteral("Przypisz firmie"), this);
    BPrzypisz->setToolTip(QStringLiteral("Przypisanie aktualnej firmie danych osoby wypełniającej "));
    BPrzypiszWszystkim = new QPushButton(QStringLiteral("Przypisz wszystkim"), this);
    BPrzypiszWszystkim->setToolTip(QStringLiteral("Przypisanie wszystkim firmom danych osoby wypełniającej "));
    u->addWidget(LNazwa, 0, 0, 1, 4);
    u->addWidget(CZalogowany, 1, 0, 1, 4);
    u->addWidget(LNazwisko, 2, 0);
    u->addWidget(ENazwisko, 2, 1);
    u->addWidget(LImie, 2, 2);
    u->addWidget(EImie, 2, 3);
    u->addWidget(LTelefon, 3, 0);
    u->addWidget(ETelefon, 3, 1);
    u->addWidget(BPrzypisz, 3, 2);
    u->addWidget(BPrzypiszWszystkim, 3, 3);
    CZalogowany->setChecked(a.Zalogowany);
    connect(CZalogowany, &QCheckBox::clicked, this, [this] { CZalogowanyClick(); });
}

TAutorDeklaracji TFrAutorDeklaracji::Autor() const
{
    return {LNazwa->property("tag").toInt(), LNazwa->text(), CZalogowany->isChecked(), ENazwisko->text(),
            EImie->text(), ETelefon->text()};
}

void TFrAutorDeklaracji::CZalogowanyClick()
{
    const bool wlasny = !CZalogowany->isChecked();
    if (!wlasny) {
        ENazwisko->clear();
        EImie->clear();
    }
    for (QWidget* w : {static_cast<QWidget*>(ENazwisko), static_cast<QWidget*>(EImie),
                       static_cast<QWidget*>(ETelefon), static_cast<QWidget*>(LNazwisko),
                       static_cast<QWidget*>(LImie), static_cast<QWidget*>(LTelefon)})
        w->setEnabled(wlasny);
}

TFrUrzadDeklaracji::TFrUrzadDeklaracji(const TUrzadDeklaracji& r, QWidget* parent)
    : QFrame(parent), typ_(r.Typ), idUrzedu_(r.IdUrzedu)
{
    setFrameShape(QFrame::StyledPanel);
    auto* u = new QGridLayout(this);
    LNazwa = nazwaTypu(r.NazwaTypu, r.Typ, this);
    CDomyslny = new QCheckBox(QStringLiteral("Urząd domyślnie przydzielony w adresie"), this);
    LNazwisko = new QLabel(QStringLiteral("Nazwisko"), this);
    ENazwa = new QLineEdit(r.NazwaUrzedu, this);
    ENazwa->setReadOnly(true);
    BUrzad = new QPushButton(QStringLiteral("..."), this);
    BUrzad->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    BPrzypisz = new QPushButton(QStringLiteral("Przypisz firmie"), this);
    BPrzypisz->setToolTip(QStringLiteral("Przypisanie aktualnej firmie urzędu skarbowego należnego dla tej deklaracji"));
    u->addWidget(LNazwa, 0, 0, 1, 4);
    u->addWidget(CDomyslny, 1, 0, 1, 4);
    u->addWidget(LNazwisko, 2, 0);
    u->addWidget(ENazwa, 2, 1);
    u->addWidget(BUrzad, 2, 2);
    u->addWidget(BPrzypisz, 2, 3);
    CDomyslny->setChecked(r.IdUrzedu == 0);
    connect(CDomyslny, &QCheckBox::clicked, this, [this] { CDomyslnyClick(); });
    connect(BUrzad, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUrzadClick(); }); });
}

void TFrUrzadDeklaracji::CDomyslnyClick()
{
    const bool wlasny = !CDomyslny->isChecked();
    if (!wlasny) {
        ENazwa->clear();
        idUrzedu_ = 0;
    }
    LNazwisko->setEnabled(wlasny);
    ENazwa->setEnabled(wlasny);
    BUrzad->setEnabled(wlasny);
}

void TFrUrzadDeklaracji::BUrzadClick()
{
    const QString wybrany = SelectFromBrowser(5, QString::number(idUrzedu_), nullptr, true, 0, nullptr);
    if (wybrany != QLatin1String("0"))
        UstawUrzad(wybrany.toInt());
}

void TFrUrzadDeklaracji::UstawUrzad(int id)
{
    idUrzedu_ = id;
    Tex q(QStringLiteral("SELECT NAZWA FROM URZEDY WHERE ID_URZEDU = ?"), qx::db::Params(QVariantList{id}));
    ENazwa->setText(q.Field(0).AsString());
}

TFKonfiguracjaDeklaracji::TFKonfiguracjaDeklaracji(QWidget* owner)
    : TFFormatka(owner), firma_(KontekstJestFirma()), naglowek_(declarations::NaglowekKonfiguracji())
{
    setWindowTitle(QStringLiteral("Konfiguracje deklaracji"));
    LName->setText(QStringLiteral("Konfiguracje dla nowo tworzonych deklaracji podatkowych"));
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* uklad = new QVBoxLayout(Klient);
    PageControl1 = new QTabWidget(Klient);
    uklad->addWidget(PageControl1);
    QVBoxLayout* autorzy = nullptr;
    QVBoxLayout* urzedy = nullptr;
    ScrollBox = zakladka(PageControl1, QStringLiteral("Osoba podpisująca"),
                         QStringLiteral("Pozwala przypisać dane osoby podpisującej deklaracje określonego typu dla "
                                        "aktualnej firmy lub wszystkich firm w bazie danych."),
                         autorzy);
    ScrollUrzedy = zakladka(PageControl1, QStringLiteral("Urząd skarbowy"),
                            QStringLiteral("Pozwala przypisać urząd skarbowy dla konkretnego typu deklaracji w "
                                           "aktualnej firmie"),
                            urzedy);
    resize(640, 480);
    // The frames show the assignments as they stood at the opening.
    for (const TAutorDeklaracji& a : declarations::AutorzyDeklaracji(firma_, naglowek_)) {
        auto* r = new TFrAutorDeklaracji(a, ScrollBox->widget());
        r->setObjectName(QStringLiteral("FrAutorDeklaracji%1").arg(Autorzy.size() + 1));
        autorzy->insertWidget(autorzy->count() - 1, r);
        r->CZalogowanyClick();
        connect(r->BPrzypisz, &QPushButton::clicked, this, [this, r] {
            WykonajZKomunikatem([&] { declarations::PrzypiszAutora(firma_, naglowek_, r->Autor()); });
        });
        connect(r->BPrzypiszWszystkim, &QPushButton::clicked, this, [this, r] {
            WykonajZKomunikatem([&] { declarations::PrzypiszAutoraWszystkim(firma_, r->Autor()); });
        });
        Autorzy << r;
    }
    for (const TUrzadDeklaracji& u : declarations::UrzedyDeklaracji(firma_, naglowek_)) {
        auto* r = new TFrUrzadDeklaracji(u, ScrollUrzedy->widget());
        r->setObjectName(QStringLiteral("FrUrzadDeklaracji%1").arg(Urzedy.size() + 1));
        urzedy->insertWidget(urzedy->count() - 1, r);
        r->CDomyslnyClick();
        connect(r->BPrzypisz, &QPushButton::clicked, this, [this, r] {
            WykonajZKomunikatem([&] {
                declarations::PrzypiszUrzad(firma_, naglowek_, r->Typ(), r->CDomyslny->isChecked(), r->IdUrzedu());
            });
        });
        Urzedy << r;
    }
}

void PokazKonfiguracjeDeklaracji()
{
    WykonajZKomunikatem([] {
        SprawdzUprawnienie(QStringLiteral("RV.Konf.KonfDekl"));
        TFKonfiguracjaDeklaracji okno;
        okno.exec();
    });
}

} // namespace qx::declarations_ui
