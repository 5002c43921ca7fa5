// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/counterparty_frame.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/addresses.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries/contractor_card.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QVBoxLayout>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

namespace {

QString tekst(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

// ---- The quick-pick list ----

TFKontrahentBPopup::TFKontrahentBPopup(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FKontrahentBPopup"));
    setWindowTitle(QStringLiteral("Wybór kontrahenta"));
    resize(491, 204);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    DBGrid = new TQXDBGrid(this);
    DBGrid->setObjectName(QStringLiteral("KontrahentBPopupGrid"));
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    uklad->addWidget(DBGrid);
    BSelect = new QPushButton(QStringLiteral("Enter"), this);
    BClose = new QPushButton(QStringLiteral("Zamknij"), this);
    BSelect->hide();
    BClose->hide();
    BrowseDataSet.SqlSource = ZrodloSzybkiegoWyboru();
    BrowseDataSet.SqlMainID = QStringLiteral("id_kontrahenta");
    BrowseDataSet.SqlOrder = QStringLiteral("NAZWA_PELNA");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    connect(BSelect, &QPushButton::clicked, this, [this] { BSelectClick(); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (DBGrid->Model() && DBGrid->Model()->rowCount() > 0)
            BSelectClick();
    });
}

TFKontrahentBPopup::~TFKontrahentBPopup() = default;

TFKontrahentBPopup* FKontrahentBPopup()
{
    static QPointer<TFKontrahentBPopup> lista;
    if (!lista)
        lista = new TFKontrahentBPopup;
    return lista;
}

bool TFKontrahentBPopup::pasuje(const QString& klucz) const
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return JestKontrahentNaPoczatek(BrowseDataSet.ReadingConnection(), firma_, poNip_, klucz);
    } catch (const std::exception&) {
        return true;
    }
}

bool TFKontrahentBPopup::Otworz(int idFirmy, bool poNip, const QString& klucz)
{
    const QString kolejnosc = poNip ? QStringLiteral("RV_NIPL") : QStringLiteral("NAZWA_PELNA");
    // Read again each time the list appears: it outlives a change of the
    // session's database and shows what others have added meanwhile.
    const bool nowa = !GridGotowy || !isVisible() || firma_ != idFirmy || BrowseDataSet.SqlOrder != kolejnosc;
    firma_ = idFirmy;
    poNip_ = poNip;
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), idFirmy);
    BrowseDataSet.SqlOrder = kolejnosc;
    if (!GridGotowy) {
        DBGrid->SetDataSet(&BrowseDataSet);
        UstawKolumnyListy(DBGrid, {{QStringLiteral("RV_NIPL"), QStringLiteral("Nr IP"), 100},
                                   {QStringLiteral("nazwa_pelna"), QStringLiteral("Nazwa Pełna"), 120},
                                   {QStringLiteral("kod_pocztowy"), QStringLiteral("Kod"), 50},
                                   {QStringLiteral("miejscowosc"), QStringLiteral("Miejscowość"), 100},
                                   {QStringLiteral("ulica_lokal"), QStringLiteral("Ulica"), 120}});
    }
    if (nowa) {
        DBGrid->Init();
        GridGotowy = true;
    }
    return Szukaj(klucz);
}

bool TFKontrahentBPopup::Szukaj(const QString& klucz)
{
    // The locate's own read tells whether a contractor starts with the
    // text (the list holds the firm's contractors, compared as the question
    // compares); asked apart only when the list did not locate.
    if (DBGrid->Locate(klucz) && DBGrid->Model())
        return DBGrid->Model()->TextMatched();
    return pasuje(klucz);
}

void TFKontrahentBPopup::BSelectClick()
{
    TFrKontrahent* r = RamkaKontrahenta;
    if (!r || !DBGrid->Model() || DBGrid->Model()->rowCount() == 0)
        return;
    DBGrid->SynchronizeDataSet();
    Zajety = true;
    r->WybranoZListy = true;
    const auto pole = [this](const char* k) { return DBGrid->FieldValue(QString::fromLatin1(k)); };
    r->UstawIdKontrahenta(pole("id_kontrahenta").toInt());
    r->ENip->setText(tekst(pole("TypNrIP")) + tekst(pole("RV_NIPL")));
    r->ENazwa->setText(tekst(pole("nazwa_pelna")));
    r->EAdres->setText(AdresJednymWierszem(tekst(pole("kod_pocztowy")), tekst(pole("miejscowosc")),
                                           tekst(pole("ulica_lokal"))));
    r->CzyKontrahentUE = pole("kontrahentUE").toInt() != 0;
    r->IdDomyslnegoZdarzenia = pole("rv_id_zdarzenia").toInt();
    Zajety = false;
    r->WybranoZListy = false;
    hide();
}

void TFKontrahentBPopup::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        BSelectClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFKontrahentBPopup::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()
        && QGuiApplication::platformName() != QLatin1String("offscreen"))
        hide();
}

void TFKontrahentBPopup::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBGrid->setFocus();
}

// ---- The frame ----

TFrKontrahent::TFrKontrahent(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("FrKontrahent"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    GroupBox2 = new QGroupBox(QStringLiteral(" Kontrahent "), this);
    uklad->addWidget(GroupBox2);
    auto* g = new QGridLayout(GroupBox2);
    Rodzaje = new QButtonGroup(this);
    Rodzaje->setExclusive(true);
    auto* rodzaje = new QHBoxLayout;
    const auto rodzaj = [&](const QString& podpis, const QString& podpowiedz) {
        auto* b = new QToolButton(GroupBox2);
        b->setText(podpis);
        b->setToolTip(podpowiedz);
        b->setCheckable(true);
        b->setAutoRaise(true);
        Rodzaje->addButton(b);
        rodzaje->addWidget(b);
        return b;
    };
    BK = rodzaj(QStringLiteral("Kontrahent"), QStringLiteral("Kontrahent"));
    BP = rodzaj(QStringLiteral("Pracownik"), QStringLiteral("Pracownik"));
    BU = rodzaj(QStringLiteral("Wlasciciel"), QStringLiteral("Udzialowiec"));
    BK->setChecked(true);
    rodzaje->addStretch(1);
    BKontrahent = new QPushButton(QStringLiteral("Wybierz"), GroupBox2);
    BKontrahent->setFocusPolicy(Qt::NoFocus);
    BKontrahent->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    rodzaje->addWidget(BKontrahent);
    rodzaje->addWidget(new QLabel(QStringLiteral("Ctrl+K"), GroupBox2));
    g->addLayout(rodzaje, 0, 0, 1, 2);
    ENip = new QLineEdit(GroupBox2);
    ENip->setMaxLength(30);
    ENip->setToolTip(QStringLiteral("Numer identyfikacji podatkowej: NIP lub PESEL"));
    ENazwa = new QLineEdit(GroupBox2);
    ENazwa->setMaxLength(200);
    EAdres = new QLineEdit(GroupBox2);
    EAdres->setMaxLength(120);
    g->addWidget(new QLabel(QStringLiteral("Nr IP"), GroupBox2), 1, 0);
    g->addWidget(ENip, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nazwa"), GroupBox2), 2, 0);
    g->addWidget(ENazwa, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Adres"), GroupBox2), 3, 0);
    g->addWidget(EAdres, 3, 1);
    connect(ENip, &QLineEdit::textChanged, this, [this] { Wykonaj([this] { EChange(ENip); }); });
    connect(ENazwa, &QLineEdit::textChanged, this, [this] { Wykonaj([this] { EChange(ENazwa); }); });
    connect(ENip, &QLineEdit::editingFinished, this, [this] { ENipExit(); });
    connect(BKontrahent, &QPushButton::clicked, this, [this] { Wykonaj([this] { BKontrahentClick(); }); });
    for (QToolButton* b : {BK, BP, BU})
        connect(b, &QToolButton::clicked, this, [this, b] { Wykonaj([this, b] { BKClick(b); }); });
}

QWidget* TFrKontrahent::OknoWlasciciela() const
{
    return window();
}

void TFrKontrahent::ustawTekst(QLineEdit* e, const QString& t)
{
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    const bool byl = lista->Zajety;
    lista->Zajety = true;
    e->setText(t);
    lista->Zajety = byl;
}

void TFrKontrahent::EChange(QLineEdit* pole)
{
    QString& ostatni = pole == ENip ? OstatniNip : OstatniaNazwa;
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    if (lista->Zajety) {
        ostatni = pole->text();
        return;
    }
    const bool fokus = OknoWlasciciela()->focusWidget() == pole;
    if (pole->text().isEmpty()) {
        UstawIdKontrahenta(0);
        ustawTekst(ENip, QString());
        ustawTekst(ENazwa, QString());
        ustawTekst(EAdres, QString());
        BezListy = false;
    }
    if (fokus && pole->text().size() < ostatni.size()) {
        ostatni = pole->text();
        return;
    }
    if (fokus && !pole->text().isEmpty()) {
        QString klucz = pole->text();
        const bool poNip = pole == ENip;
        if (poNip)
            klucz.remove(u'-');
        bool jest = true;
        if (lista->isVisible() && lista->RamkaKontrahenta == this && lista->KolumnaSortowania() == (poNip ? 0 : 1)) {
            jest = lista->Szukaj(klucz);
        } else {
            lista->RamkaKontrahenta = this;
            jest = lista->Otworz(AktualnaFirma.Id, poNip, klucz);
            lista->DBGrid->SetLocator(pole);
            const QPoint gora = mapToGlobal(QPoint(0, 0));
            const int t = gora.y() + ListaGora + pole->y() + GroupBox2->y() + pole->height() + 20;
            lista->setGeometry(ListaLewo ? ListaLewo : gora.x(), t, lista->width(),
                               std::max(120, ListaGora + ListaWysokosc - t));
            if (!BezListy)
                lista->show();
        }
        if (!jest && !BezListy) {
            const int odp = PokazKomunikat(
                QStringLiteral("Nie znaleziono kotrahenta\n- naciśnij TAK, aby dodać nowego\n- naciśnij NIE, aby "
                               "kontynuować przeszukiwanie\n- naciśnij ANULUJ, aby nie szukać kontrahenta na liście"),
                QStringLiteral("Uwaga !!"), MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION);
            if (odp == IDYES) {
                ostatni = pole->text();
                DodajNowego(poNip);
                return;
            }
            if (odp == IDNO) {
                BezListy = false;
            } else {
                BezListy = true;
                lista->hide();
                ENip->setCursorPosition(ENip->text().size());
            }
        }
    }
    ostatni = pole->text();
}

void TFrKontrahent::DodajNowego(bool zNip)
{
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    lista->hide();
    if (zNip)
        OstatniKontrahent = {QString(), QString(), ENip->text(), 0, {}, {}, {}, false};
    else
        OstatniKontrahent = {ENazwa->text(), ENazwa->text(), QString(), 0, {}, {}, {}, false};
    // Without a command the add runs on a connection of its own and commits
    // the new contractor whatever becomes of the document.
    const QString id = AddRecord(*DataM, TypKontrahenta, nullptr, nullptr, true, true);
    if (id.isEmpty())
        return;
    lista->Zajety = true;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = DataM->BrowseConnection.Physical().exec(
            QStringLiteral("select PLATNIK_VAT, PESEL from KONTRAHENT where ID_KONTRAHENTA = :id"),
            QVariantMap{{QStringLiteral("id"), id.toLongLong()}});
        PodlegaNip = r.eof() ? 0 : r.value(0).toInt();
        PeselKontrahenta = r.eof() ? QString() : tekst(r.value(1));
    } catch (const std::exception&) {
        PodlegaNip = 0;
        PeselKontrahenta.clear();
    }
    const TOstatniKontrahent k = OstatniKontrahent;
    if (PodlegaNip != 0)
        ENip->setText(k.NIP.isEmpty() ? QString() : QStringLiteral("N:") + k.NIP);
    else
        ENip->setText(PeselKontrahenta.isEmpty() ? QString() : QStringLiteral("P:") + PeselKontrahenta);
    ENazwa->setText(k.NazwaPelna);
    UstawIdKontrahenta(k.Id);
    EAdres->setText(k.KodPocztowy + u' ' + k.Miejscowosc + QStringLiteral(", ") + k.Ulica);
    CzyKontrahentUE = k.KontrahentUE;
    lista->Zajety = false;
}

void TFrKontrahent::pokazKontrahenta(int id)
{
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    const bool byl = lista->Zajety;
    lista->Zajety = true;
    try {
        TDataSet ds;
        DataM->ExecSql(QStringLiteral("select id_kontrahenta, RV_NIPL, nazwa_pelna, nipl, kod_pocztowy, miejscowosc, "
                                      "ulica_lokal, rv_id_zdarzenia, kontrahentue, PLATNIK_VAT from RV_V_KONTRAHENT "
                                      "where ID_KONTRAHENTA = ")
                           + QString::number(id),
                       &ds);
        if (ds.Eof()) {
            ENip->clear();
            ENazwa->clear();
            EAdres->clear();
        } else {
            ENip->setText(NipZRodzajem(ds.FieldByName(QStringLiteral("PLATNIK_VAT")).AsInteger() != 0,
                                       ds.FieldByName(QStringLiteral("RV_NIPL")).AsString()));
            ENazwa->setText(ds.FieldByName(QStringLiteral("nazwa_pelna")).AsString().trimmed());
            IdDomyslnegoZdarzenia = ds.FieldByName(QStringLiteral("rv_id_zdarzenia")).AsInteger();
            EAdres->setText(FormatujAdres(ds));
            CzyKontrahentUE = ds.FieldByName(QStringLiteral("kontrahentue")).AsInteger() != 0;
        }
    } catch (...) {
        lista->Zajety = byl;
        throw;
    }
    lista->Zajety = byl;
}

void TFrKontrahent::UstawIdKontrahenta(int id)
{
    if (id == id_)
        return;
    id_ = id;
    if (id != 0 && RodzajKontrahenta != u'P' && RodzajKontrahenta != u'W') {
        pokazKontrahenta(id);
    } else if (id != 0) {
        IdDomyslnegoZdarzenia = 0;
        CzyKontrahentUE = false;
    } else {
        ustawTekst(ENazwa, QString());
        ustawTekst(EAdres, QString());
        IdDomyslnegoZdarzenia = 0;
        CzyKontrahentUE = false;
    }
}

void TFrKontrahent::Wyczysc(bool bezPrzelaczenia)
{
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    const bool ustawil = !lista->Zajety;
    lista->Zajety = true;
    RodzajKontrahenta = u'K';
    if (!bezPrzelaczenia) {
        BK->setChecked(true);
        UstawEdycjePol(EdycjaPol);
    }
    UstawIdKontrahenta(0);
    ENip->clear();
    ENazwa->clear();
    EAdres->clear();
    if (ustawil)
        lista->Zajety = false;
}

void TFrKontrahent::UstawEdycjePol(bool edycja)
{
    ENip->setEnabled(edycja);
    ENazwa->setEnabled(edycja);
    EAdres->setEnabled(edycja);
}

void TFrKontrahent::BKClick(QToolButton* przycisk)
{
    if (przycisk == BK && BK->isChecked()) {
        if (RodzajKontrahenta != u'K') {
            Wyczysc(true);
            UstawEdycjePol(EdycjaPol);
        }
        return;
    }
    QChar nowy;
    if (BP->isChecked())
        nowy = u'P';
    else if (BU->isChecked())
        nowy = u'W';
    else
        return;
    if (nowy == RodzajKontrahenta)
        return;
    Wyczysc(true);
    RodzajKontrahenta = nowy;
    UstawEdycjePol(false);
}

void TFrKontrahent::BKontrahentClick()
{
    IdDomyslnegoZdarzenia = 0;
    QString id = QString::number(id_);
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    const auto wybierz = [&](int typ) {
        if (!BezWyboru)
            id = SelectFromBrowser(typ, QString::number(id_), nullptr, true, 0, nullptr);
    };
    if (RodzajKontrahenta == u'K') {
        wybierz(TypKontrahenta);
        const int n = id.toInt();
        if (n == 0)
            return;
        lista->Zajety = true;
        // Read again even when the id stays: the boxes show its current data.
        id_ = n;
        try {
            pokazKontrahenta(n);
        } catch (...) {
            lista->Zajety = false;
            throw;
        }
        lista->Zajety = false;
        return;
    }
    const bool pracownik = RodzajKontrahenta == u'P';
    wybierz(pracownik ? 45 : 1);
    const int n = id.toInt();
    if (n == 0)
        return;
    UstawIdKontrahenta(n);
    lista->Zajety = true;
    try {
        const qx::db::StatementsMayFail mayFail;
        const QString sql = pracownik
            ? QStringLiteral("select ID_PRACOWNIKA, case coalesce(RV_TYP_EWIDENCJI, 0) when 0 then NIP else PESEL end, "
                             "NAZWISKO || ' ' || coalesce(IMIE_1, '') || ' ' || coalesce(IMIE_2, '') from PRACOWNIK "
                             "where ID_PRACOWNIKA = :id")
            : QStringLiteral("select ID, NIP, NAZWISKO || ' ' || coalesce(IMIE_1, '') || ' ' || coalesce(IMIE_2, '') "
                             "from RV_UDZIALOWIEC where ID = :id");
        auto r = DataM->BrowseConnection.Physical().exec(sql, QVariantMap{{QStringLiteral("id"), n}});
        ENip->setText(r.eof() ? QString() : tekst(r.value(1)));
        ENazwa->setText(r.eof() ? QString() : tekst(r.value(2)));
        QString adres;
        PobierzAdresOsoby(n, pracownik ? u'P' : u'W', DataAdresow, adres, QString());
        EAdres->setText(adres);
    } catch (const std::exception&) {
        // A person no longer found: empty boxes.
        ENazwa->clear();
        EAdres->clear();
    }
    lista->Zajety = false;
}

void TFrKontrahent::WczytajZZapisu(int id, QChar rodzaj, const QString& nip, const QString& nazwa,
                                   const QString& adres)
{
    TFKontrahentBPopup* lista = FKontrahentBPopup();
    lista->Zajety = true;
    RodzajKontrahenta = QChar();
    if (rodzaj == u'K' || rodzaj.isNull() || rodzaj == u' ') {
        BK->setChecked(true);
        BKClick(BK);
    } else if (rodzaj == u'P') {
        BP->setChecked(true);
        BKClick(BP);
    } else {
        BU->setChecked(true);
        BKClick(BU);
    }
    lista->Zajety = true;
    UstawIdKontrahenta(id);
    RodzajKontrahenta = rodzaj.isNull() || rodzaj == u' ' ? u'K' : rodzaj;
    if (RodzajKontrahenta == u'K' && id == 0 && nazwa.contains(QStringLiteral("Zestawienie faktur"))) {
        ENip->clear();
        ENazwa->clear();
        EAdres->clear();
    } else if (id != 0 && nip.isEmpty() && nazwa.isEmpty() && adres.isEmpty()) {
        BezWyboru = true;
        try {
            BKontrahentClick();
        } catch (...) {
            BezWyboru = false;
            lista->Zajety = false;
            throw;
        }
        BezWyboru = false;
    } else {
        ENip->setText(nip);
        ENazwa->setText(nazwa);
        EAdres->setText(adres);
    }
    lista->Zajety = false;
}

void TFrKontrahent::ENipExit()
{
    if (AktualnyRok < 2012)
        return;
    const QString t = ENip->text();
    if (t.startsWith(QStringLiteral("P:")) || t.startsWith(QStringLiteral("N:")) || t.isEmpty())
        return;
    bool liczba = false;
    t.toLongLong(&liczba);
    ustawTekst(ENip, (t.size() == 11 && liczba ? QStringLiteral("P:") : QStringLiteral("N:")) + t);
}

// ---- The demo host ----

TFDemoKontrahenta::TFDemoKontrahenta(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FDemoKontrahenta"));
    setWindowTitle(QStringLiteral("Dokument"));
    resize(560, 200);
    auto* uklad = new QVBoxLayout(this);
    Ramka = new TFrKontrahent(this);
    uklad->addWidget(Ramka);
    uklad->addStretch(1);
}

} // namespace qx::dictionaries_ui
