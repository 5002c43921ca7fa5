// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/rates.h"
#include "core/data/data_module.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <utility>

namespace qx::vat {

TStawkiVAT StawkiVAT;

namespace {

using qx::db::Params;

struct Wiersz {
    int id;
    const char* opis;
    const char* kod;
    int wartosc;
    bool sprzedaz, zakup, doWyboru, konfigurowalna, maKwoteVAT, preferowana, domyslnieAktywna, aktywnaNaStart;
};

// The fixed rates in list order. The one-digit labels have two blanks before
// "%"; "0E ", "ZW " and "NP " end with one blank. Both activity flags start
// equal.
const Wiersz kStawki[] = {
    {0, "?", "", 0, false, false, false, false, false, false, false, true},
    {1, "*", "", 0, false, false, false, false, false, false, false, true},
    {2, "23 %", "23", 23, true, true, true, true, true, true, true, true},
    {3, "22 %", "22", 22, true, true, true, true, true, true, true, true},
    {4, "12 %", "12", 12, true, true, true, true, true, false, false, false},
    {5, "8  %", "8", 8, true, true, true, true, true, false, true, true},
    {6, "7  %", "7", 7, true, true, true, true, true, false, true, true},
    {7, "6  %", "5", 6, false, true, true, true, true, false, true, true},
    {8, "5  %", "5n", 5, true, true, true, true, true, false, true, true},
    {14, "4  %", "4", 4, true, true, true, true, true, false, true, true},
    {9, "3  %", "3", 3, true, true, true, true, true, false, true, true},
    {10, "0  %", "0", 0, true, true, true, false, false, false, false, true},
    {11, "0E ", "0E", 0, true, true, false, false, false, false, false, false},
    {12, "ZW ", "ZW", 0, true, true, true, false, false, false, false, true},
    {13, "NP ", "NP", 0, true, true, true, false, false, false, false, true},
    {15, "SPZ", "DK", 0, true, false, true, false, false, false, false, true},
    {16, "?", "", 0, false, false, false, false, false, false, false, true},
};

bool aktywnaNaStart(int id)
{
    for (const Wiersz& w : kStawki)
        if (w.id == id)
            return w.aktywnaNaStart;
    return false;
}

QString porownywany(QString t, bool bezProcent)
{
    if (bezProcent)
        t.remove(u'%');
    return t.trimmed();
}

int naLiczbe(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

TStawkiVAT::TStawkiVAT()
{
    for (const Wiersz& w : kStawki) {
        auto s = std::make_unique<TStawkaVAT>();
        s->Id = w.id;
        s->Opis = QString::fromLatin1(w.opis);
        s->Kod = QString::fromLatin1(w.kod);
        s->Wartosc = w.wartosc;
        s->Sprzedaz = w.sprzedaz;
        s->Zakup = w.zakup;
        s->DoWyboru = w.doWyboru;
        s->Konfigurowalna = w.konfigurowalna;
        s->MaKwoteVAT = w.maKwoteVAT;
        s->Preferowana = w.preferowana;
        s->DomyslnieAktywna = w.domyslnieAktywna;
        s->AktywnaPierwotne = w.aktywnaNaStart;
        s->AktywnaKorygujace = w.aktywnaNaStart;
        stawki_.push_back(std::move(s));
    }
}

QString TStawkiVAT::OpisStawki(int id, bool bezProcent) const
{
    const TStawkaVAT* s = ZnajdzPoId(id);
    if (!s)
        return QStringLiteral("?");
    return bezProcent ? porownywany(s->Opis, true) : s->Opis;
}

int TStawkiVAT::IdStawki(const QString& opis, bool bezProcent) const
{
    const QString t = porownywany(opis, bezProcent);
    if (t.isEmpty())
        return -1;
    for (const auto& s : stawki_)
        if (porownywany(s->Opis, bezProcent).compare(t, Qt::CaseInsensitive) == 0)
            return s->Id;
    return -1;
}

int TStawkiVAT::WartoscStawki(const QString& opis, bool bezProcent) const
{
    const QString t = porownywany(opis, bezProcent);
    if (t.isEmpty())
        return -1;
    for (const auto& s : stawki_)
        if (porownywany(s->Opis, bezProcent) == t)
            return s->Wartosc;
    return -1;
}

TStawkaVAT* TStawkiVAT::ZnajdzPoOpisie(const QString& opis, bool bezProcent) const
{
    const QString t = porownywany(opis, bezProcent);
    if (t.isEmpty())
        return nullptr;
    for (const auto& s : stawki_)
        if (porownywany(s->Opis, bezProcent) == t)
            return s.get();
    return stawki_.back().get();
}

TStawkaVAT* TStawkiVAT::ZnajdzPoId(int id) const
{
    for (const auto& s : stawki_)
        if (s->Id == id)
            return s.get();
    return nullptr;
}

TStawkaVAT* TStawkiVAT::DomyslnaStawka() const
{
    for (const auto& s : stawki_)
        if (s->Widoczna && s->Preferowana)
            return s.get();
    return stawki_.back().get();
}

QStringList TStawkiVAT::OpisyDoWyboru(bool tylkoWidoczne) const
{
    QStringList opisy;
    for (const auto& s : stawki_)
        if (s->DoWyboru && (!tylkoWidoczne || s->Widoczna))
            opisy << s->Opis;
    return opisy;
}

void TStawkiVAT::PrzypiszKontrolke(int id, LiniaStawki* linia, PoleKwotyStawki* pole)
{
    TStawkaVAT* s = ZnajdzPoId(id);
    if (!s)
        return;
    if (linia)
        s->Linia = linia;
    else
        s->Pole = pole;
}

void TStawkiVAT::OdwiazKontrolki()
{
    for (const auto& s : stawki_) {
        s->Linia = nullptr;
        s->Pole = nullptr;
    }
    LiniePrzypisane = false;
}

void TStawkiVAT::UstawWidocznoscLinii(const QDate&, int kierunek, bool korekta)
{
    if (kierunek == KierunekBrak)
        return;
    for (const auto& s : stawki_) {
        const bool dotyczy = (kierunek == KierunekZakup && s->Zakup) || (kierunek == KierunekSprzedaz && s->Sprzedaz);
        if (!s->Linia) {
            s->Widoczna = s->Pole != nullptr;
            continue;
        }
        if (s->Linia->Netto() != Currency() || s->Linia->Vat() != Currency())
            s->Widoczna = true;
        else
            s->Widoczna = dotyczy && (korekta ? s->AktywnaKorygujace : s->AktywnaPierwotne);
        if (!s->Widoczna)
            s->Linia->Wyzeruj();
        s->Linia->UstawWidocznosc(s->Widoczna);
    }
}

void TStawkiVAT::UstawKwotyStawki(const QString& opis, Currency netto, Currency vat)
{
    TStawkaVAT* s = ZnajdzPoOpisie(opis, true);
    if (s && s->Linia)
        s->Linia->UstawNettoVAT(vat, netto);
}

void TStawkiVAT::ZbierzPolaNetto(QList<QObject*>* pola) const
{
    if (!pola)
        return;
    pola->clear();
    for (const auto& s : stawki_) {
        if (!s->Widoczna)
            continue;
        if (s->Linia)
            pola->append(s->Linia->PoleNetto());
        else if (s->Pole && s->Pole->Widoczne())
            pola->append(s->Pole->Kontrolka());
    }
}

void TStawkiVAT::PrzywrocAktywnoscPoczatkowa()
{
    for (const auto& s : stawki_) {
        s->AktywnaPierwotne = aktywnaNaStart(s->Id);
        s->AktywnaKorygujace = s->AktywnaPierwotne;
    }
}

void TStawkiVAT::WczytajAktywnosc(qx::db::Connection& c, int idFirmy)
{
    struct Aktywnosc {
        int idStawki;
        bool pierwotne, korygujace;
    };
    std::vector<Aktywnosc> wiersze;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT IDStawki, Pierwotne, Korygujace FROM RV_STAWKI_VAT_AKTYWNOSC "
                                       "WHERE IDFirmy = ?"),
                        Params(QVariantList{idFirmy}));
        for (; !r.eof(); r.next())
            wiersze.push_back({naLiczbe(r.value(0)), naLiczbe(r.value(1)) != 0, naLiczbe(r.value(2)) != 0});
    } catch (const qx::db::DbError&) {
        return;
    }
    // A firm without its row of a rate must not keep the previous firm's
    // flags for it.
    PrzywrocAktywnoscPoczatkowa();
    for (const Aktywnosc& a : wiersze) {
        TStawkaVAT* s = ZnajdzPoId(a.idStawki);
        if (!s)
            continue;
        if (s->DoWyboru) {
            s->AktywnaPierwotne = a.pierwotne;
            s->AktywnaKorygujace = a.korygujace;
        } else {
            s->AktywnaPierwotne = true;
            s->AktywnaKorygujace = true;
        }
    }
}

bool TStawkiVAT::CzyStawkaZdarzeniaAktywna(qx::db::Connection& c, int idZdarzenia, int idFirmy) const
{
    int typVat = 0;
    QString stawka;
    int korekta = 0;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT TYP_VAT, STAWKA_VAT, KOREKTA FROM RV_ZDARZENIE_GOSPODARCZE WHERE ID = ?"),
                        Params(QVariantList{idZdarzenia}));
        if (!r.eof()) {
            typVat = naLiczbe(r.value(0));
            stawka = r.value(1).toString();
            korekta = naLiczbe(r.value(2));
        }
    } catch (const qx::db::DbError&) {
        // read as no row: an event without VAT
    }
    if (typVat == 0)
        return true;
    const TStawkaVAT* s = ZnajdzPoId(IdStawki(stawka, true));
    if (!s || !s->Konfigurowalna)
        return true;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(QStringLiteral("SELECT Pierwotne, Korygujace FROM RV_STAWKI_VAT_AKTYWNOSC "
                                       "WHERE IDFirmy = ? AND IDStawki = ?"),
                        Params(QVariantList{idFirmy, s->Id}));
        if (r.eof())
            return false;
        return (naLiczbe(r.value(0)) != 0 && korekta == 0) || (naLiczbe(r.value(1)) != 0 && korekta == 1);
    } catch (const qx::db::DbError&) {
        return false;
    }
}

void UstawEtykietyStawekVAT(int zestaw)
{
    TStawkaVAT* s = StawkiVAT.ZnajdzPoId(7);
    if (!s)
        return;
    const bool przedZmiana = zestaw == 1;
    s->Opis = przedZmiana ? QStringLiteral("5  %") : QStringLiteral("6  %");
    s->Wartosc = przedZmiana ? 5 : 6;
}

void WczytajAktywnoscVAT(int idFirmy)
{
    if (!DataM)
        return;
    try {
        const qx::db::StatementsMayFail mayFail;
        StawkiVAT.WczytajAktywnosc(DataM->EditConnection.Physical(), idFirmy);
    } catch (const qx::db::DbError&) {
    }
}

bool CzyStawkaZdarzeniaAktywna(int idZdarzenia, int idFirmy)
{
    if (!DataM)
        return false;
    try {
        const qx::db::StatementsMayFail mayFail;
        return StawkiVAT.CzyStawkaZdarzeniaAktywna(DataM->EditConnection.Physical(), idZdarzenia, idFirmy);
    } catch (const qx::db::DbError&) {
        return false;
    }
}

qx::db::Result RV_UzupelnijStawkiVAT(qx::db::Connection& c, const QVariantList& args)
{
    const int idFirmy = args.value(0).toInt();
    int dodane = 0;
    for (const auto& s : StawkiVAT.Stawki()) {
        if (!s->Konfigurowalna)
            continue;
        const int flaga = s->DomyslnieAktywna ? 1 : 0;
        auto r = c.exec(QStringLiteral("INSERT INTO RV_STAWKI_VAT_AKTYWNOSC (IDFirmy, IDStawki, Pierwotne, Korygujace) "
                                       "SELECT ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM RV_STAWKI_VAT_AKTYWNOSC "
                                       "WHERE IDFirmy = ? AND IDStawki = ?)"),
                        Params(QVariantList{idFirmy, s->Id, flaga, flaga, idFirmy, s->Id}));
        dodane += qMax(0, r.rowsAffected());
    }
    return qx::db::Result::fromRows({QStringLiteral("Dodane")}, {{dodane}});
}

} // namespace qx::vat
