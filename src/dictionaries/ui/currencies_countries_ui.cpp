// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/currencies_countries_ui.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "dictionaries/currencies_countries.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

namespace {

QString& zapisanySymbol()
{
    static QString s;
    return s;
}

QStringList naKlucze(const QStringList& symbole)
{
    QStringList klucze;
    for (const QString& s : symbole)
        klucze << QString::number(KluczSymbolu(s));
    return klucze;
}

qx::db::Connection& polaczenieKarty(TCommand* polecenie)
{
    if (!polecenie || !polecenie->Connection)
        throw std::logic_error("a card without its command");
    return polecenie->Connection->Physical();
}

} // namespace

QString OstatniZapisanySymbol()
{
    return zapisanySymbol();
}

TFListaSymboli::TFListaSymboli(int typ, const QString& tabela, const QString& kolumnaSymbolu, QWidget* owner)
    : TFBrowser(owner), tabela_(tabela), kolumna_(kolumnaSymbolu)
{
    UstawTypObiektu(typ);
    // Edits and deletes go by the symbol, not by the list's key.
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    connect(BUpdate, &QAbstractButton::clicked, this, &TFListaSymboli::BUpdateSymbolClick);
    connect(BDel, &QAbstractButton::clicked, this, &TFListaSymboli::BDelSymbolClick);
    // After the list's own add: stand on the saved symbol.
    connect(BInsert, &QAbstractButton::clicked, this, [this] {
        if (!WynikOperacji.isEmpty() && DBGrid->Active())
            DBGrid->RefreshOnID(KluczSymbolu(WynikOperacji));
    });
}

QString TFListaSymboli::BiezacySymbol() const
{
    DBGrid->SynchronizeDataSet();
    const auto id = DBGrid->CurrentId();
    return id ? SymbolKlucza(*id) : QString();
}

void TFListaSymboli::ZaznaczRekordy(const QStringList& id, bool odswiez)
{
    TFBrowser::ZaznaczRekordy(naKlucze(id), odswiez);
}

QString TFListaSymboli::PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                                      QStringList* zaznaczone)
{
    const QString biezacy = biezacyId.trimmed();
    QStringList klucze;
    const QString wynik = TFBrowser::PokazDoWyboru(
        biezacy.isEmpty() || biezacy == QLatin1String("0") ? QString() : QString::number(KluczSymbolu(biezacy)),
        polecenie, transakcja, zaznaczone ? &klucze : nullptr);
    if (zaznaczone)
        for (const QString& k : klucze)
            zaznaczone->append(SymbolKlucza(k.toLongLong()));
    if (wynik == QLatin1String("0"))
        return wynik;
    return SymbolKlucza(wynik.toLongLong());
}

void TFListaSymboli::BUpdateSymbolClick()
{
    if (!BUpdate->isEnabled() || !DataM)
        return;
    WynikOperacji = QStringLiteral("0");
    Wykonaj([this] {
        const QString symbol = BiezacySymbol();
        if (symbol.isEmpty())
            return;
        if (EditRecord(*DataM, TypObiektu, nullptr, Polecenie, Transakcja, symbol, false)) {
            WynikOperacji = QStringLiteral("1");
            DBGrid->RefreshOnID(KluczSymbolu(zapisanySymbol()));
        }
    });
    DBGrid->setFocus();
}

void TFListaSymboli::BDelSymbolClick()
{
    if (!BDel->isEnabled() || !DataM)
        return;
    Wykonaj([this] {
        SprawdzUprawnienieFormatki(TypObiektu, QStringLiteral(".Usu"), -1);
        QStringList symbole;
        for (qint64 k : DBGrid->MarkedIds())
            symbole << SymbolKlucza(k);
        const int zaznaczonych = int(symbole.size());
        if (symbole.isEmpty()) {
            const QString s = BiezacySymbol();
            if (s.isEmpty())
                return;
            symbole << s;
        }
        if (PokazKomunikat(PytanieOUsuniecie(TypObiektu, zaznaczonych), QStringLiteral("Pytanie"),
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
            != IDYES)
            return;
        std::unique_ptr<TCommand> wlasne;
        TCommand* k = Polecenie;
        if (!k) {
            wlasne = DataM->CreateCommand(1);
            k = wlasne.get();
        }
        auto& c = k->Connection->Physical();
        const int glebokosc = c.transactionDepth();
        c.begin();
        try {
            for (const QString& s : symbole)
                c.exec(QStringLiteral("delete from ") + tabela_ + QStringLiteral(" where ") + kolumna_
                           + QStringLiteral(" = :s"),
                       QVariantMap{{QStringLiteral("s"), s}});
            c.commit();
        } catch (...) {
            while (c.transactionDepth() > glebokosc)
                c.rollback();
            throw;
        }
        DBGrid->SetMarkedIds({});
        DBGrid->RefreshIt();
    });
    DBGrid->setFocus();
}

TFWalutaB::TFWalutaB(QWidget* owner)
    : TFListaSymboli(TypWaluty, QStringLiteral("waluty"), QStringLiteral("sym_waluty"), owner)
{
    UstawListe(*this, {QStringLiteral("FWalutaB"),
                       QStringLiteral("Waluty"),
                       QStringLiteral("select ID, sym_waluty, nazwa, sym_kraju from RV_V_WALUTY"),
                       QStringLiteral("sym_waluty"),
                       QStringLiteral("ID"),
                       {{QStringLiteral("sym_waluty"), QStringLiteral("Symbol waluty"), 50},
                        {QStringLiteral("nazwa"), QStringLiteral("Nazwa waluty"), 150},
                        {QStringLiteral("sym_kraju"), QStringLiteral("Kraj"), 50}}});
    BInstynkt->hide();
}

TFKrajB::TFKrajB(QWidget* owner)
    : TFListaSymboli(TypKraju, QStringLiteral("kraje"), QStringLiteral("sym_kraju"), owner)
{
    UstawListe(*this, {QStringLiteral("FKrajB"),
                       QStringLiteral("Kraje"),
                       QStringLiteral("select ID, sym_kraju, nazwa from RV_V_KRAJE"),
                       QStringLiteral("sym_kraju"),
                       QStringLiteral("ID"),
                       {{QStringLiteral("sym_kraju"), QStringLiteral("Symbol kraju"), 0},
                        {QStringLiteral("nazwa"), QStringLiteral("Nazwa kraju"), 150}}});
    BDrukuj->setEnabled(false);
    Obywatelstwo = TekstKontekstu == QLatin1String("Obywatelstwo");
    if (Obywatelstwo) {
        DBGrid->SetMarking(true);
        setWindowTitle(QStringLiteral("Wybierz kraje używając spacji"));
    }
}

void TFKrajB::UstawTytulWyboru()
{
    if (!Obywatelstwo)
        TFBrowser::UstawTytulWyboru();
    else
        LBig->setText(windowTitle());
}

TFWaluta::TFWaluta(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FWaluta"));
    UstawEtykieteNaglowka(this, QStringLiteral("Symbol waluty"));
    auto* uklad = new QFormLayout(Klient);
    ESym = PoleTekstowe(Klient, 3);
    ENazwa = PoleTekstowe(Klient, 30);
    EKraj = PoleTekstowe(Klient, 3);
    EKraj->setReadOnly(true);
    EKraj->setFocusPolicy(Qt::NoFocus);
    BKraj = new QToolButton(Klient);
    BKraj->setText(QStringLiteral("..."));
    BKraj->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    auto* kraj = new QHBoxLayout;
    kraj->addWidget(EKraj);
    kraj->addWidget(BKraj);
    kraj->addStretch(1);
    uklad->addRow(QStringLiteral("Symbol waluty"), ESym);
    uklad->addRow(QStringLiteral("Nazwa waluty"), ENazwa);
    uklad->addRow(QStringLiteral("Kraj"), kraj);
    InsertCommand = QStringLiteral("insert into waluty ( sym_waluty, sym_kraju, nazwa, numer, mnoznik_waluty)\r\n"
                                   "values ( :parsym_waluty,  :parsym_kraju,  :parnazwa, 0, 1)");
    UpdateCommand = QStringLiteral("update waluty set\r\nsym_waluty = :parsym_waluty,  \r\nsym_kraju = :parsym_kraju,  "
                                   "\r\nnazwa = :parnazwa\r\nwhere sym_waluty = :parOldSymWaluty");
    connect(ESym, &QLineEdit::textChanged, this, [this](const QString& t) {
        LName->setText(t);
        LName->adjustSize();
    });
    connect(BKraj, &QToolButton::clicked, this, [this] { Wykonaj([this] { BKrajClick(); }); });
}

void TFWaluta::PrepareForm(bool)
{
    auto& c = polaczenieKarty(Polecenie);
    if (Tryb == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie waluty"));
        ESym->clear();
        ENazwa->clear();
        EKraj->setText(DomyslnyKrajWaluty(c));
        symbol_.clear();
    } else {
        setWindowTitle(QStringLiteral("Edycja waluty"));
        ESym->setText(Rekord->FieldByName(QStringLiteral("Sym_waluty")).AsString().trimmed());
        EKraj->setText(Rekord->FieldByName(QStringLiteral("Sym_kraju")).AsString().trimmed());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("Nazwa")).AsString().trimmed());
        symbol_ = ESym->text();
        nazwa_ = ENazwa->text();
        kraj_ = EKraj->text();
        Wynik = symbol_;
    }
    ESym->setFocus();
}

void TFWaluta::BKrajClick()
{
    const QString wynik = SelectFromBrowser(TypKraju, EKraj->text(), nullptr, false, 0, nullptr);
    if (wynik != QLatin1String("0"))
        EKraj->setText(wynik);
}

void TFWaluta::BOKClick()
{
    Wynik = ESym->text();
    const KartaSymbolu karta{Tryb == TrybEdycji, ESym->text(), ENazwa->text(), EKraj->text(), symbol_, nazwa_, kraj_};
    const SprawdzenieKarty w = SprawdzWalute(polaczenieKarty(Polecenie), karta);
    if (w.rodzaj == SprawdzenieKarty::Blad)
        throw EMessOut(w.pole == 1 ? static_cast<QObject*>(BKraj) : ESym, nullptr, w.komunikat, QString(), 0);
    if (w.rodzaj == SprawdzenieKarty::Zmienione
        && PokazKomunikat(w.komunikat, QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ENazwa->setText(w.nazwa);
        EKraj->setText(w.kraj);
        nazwa_ = w.nazwa;
        kraj_ = w.kraj;
        throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
    }
}

void TFWaluta::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("parSym_Waluty")).Value = ESym->text();
    p.ParamByName(QStringLiteral("parNazwa")).Value = ENazwa->text();
    p.ParamByName(QStringLiteral("parSym_Kraju")).Value = EKraj->text();
    if (Tryb == TrybEdycji)
        p.ParamByName(QStringLiteral("parOldSymWaluty")).Value = symbol_;
    Wynik = ESym->text();
    zapisanySymbol() = Wynik;
}

TFKraj::TFKraj(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FKraj"));
    UstawEtykieteNaglowka(this, QStringLiteral("Symbol kraju"));
    auto* uklad = new QFormLayout(Klient);
    ESym = PoleTekstowe(Klient, 3);
    ENazwa = PoleTekstowe(Klient, 50);
    uklad->addRow(QStringLiteral("Symbol kraju"), ESym);
    uklad->addRow(QStringLiteral("Nazwa kraju"), ENazwa);
    InsertCommand = QStringLiteral("insert into kraje ( sym_kraju, nazwa)\r\nvalues (:parSymKraju, :parNazwa)");
    UpdateCommand = QStringLiteral("update kraje set\r\nsym_kraju = :parSymKraju,\r\nnazwa = :parNazwa\r\n"
                                   "where sym_kraju = :parOldSymKraju");
    connect(ESym, &QLineEdit::textChanged, this, [this](const QString& t) {
        LName->setText(t);
        LName->adjustSize();
    });
}

void TFKraj::PrepareForm(bool)
{
    if (Tryb == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie kraju"));
        ESym->clear();
        ENazwa->clear();
        symbol_.clear();
    } else {
        setWindowTitle(QStringLiteral("Edycja kraju"));
        ESym->setText(Rekord->FieldByName(QStringLiteral("Sym_kraju")).AsString().trimmed());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("Nazwa")).AsString().trimmed());
        symbol_ = ESym->text();
        nazwa_ = ENazwa->text();
        Wynik = symbol_;
    }
    ESym->setFocus();
}

void TFKraj::BOKClick()
{
    Wynik = ESym->text();
    const KartaSymbolu karta{Tryb == TrybEdycji, ESym->text(), ENazwa->text(), {}, symbol_, nazwa_, {}};
    const SprawdzenieKarty w = SprawdzKraj(polaczenieKarty(Polecenie), karta);
    if (w.rodzaj == SprawdzenieKarty::Blad)
        throw EMessOut(ESym, nullptr, w.komunikat, QString(), 0);
    if (w.rodzaj == SprawdzenieKarty::Zmienione
        && PokazKomunikat(w.komunikat, QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ENazwa->setText(w.nazwa);
        nazwa_ = w.nazwa;
        throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
    }
}

void TFKraj::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("parSymKraju")).Value = ESym->text();
    p.ParamByName(QStringLiteral("parNazwa")).Value = ENazwa->text();
    if (Tryb == TrybEdycji)
        p.ParamByName(QStringLiteral("parOldSymKraju")).Value = symbol_;
    Wynik = ESym->text();
    zapisanySymbol() = Wynik;
}

} // namespace qx::dictionaries_ui
