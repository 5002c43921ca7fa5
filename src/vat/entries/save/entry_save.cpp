// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/save.h"
#include "core/common/text_helpers.h"
#include "core/history/history.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/status/status.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include "vat/entries/corrections.h"
#include "vat/entries/defaults.h"
#include "vat/entries/positions.h"
#include "vat/rates.h"
#include "vat/vat_line.h"
#include "vat/vat_types.h"
#include <stdexcept>

namespace qx::vat {
namespace entry_save {

constexpr int TypFormularza = 102;

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}
QVariant kwota(Currency c)
{
    return QVariant(qlonglong(KwotaWGroszach(c).raw()));
}
QVariant flaga(bool b)
{
    return b ? 1 : 0;
}
// Texts are written as texts, an empty one too, the same on each engine.
QVariant tekst(const QString& t)
{
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}
QVariant brak()
{
    return QVariant(QMetaType(QMetaType::Int));
}

QDate pierwszyDzien(const QDate& d)
{
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

// The picker holds a month: its box ticked, or the list of months before 2014.
bool miesiacWybrany(const PolaZapisuRejestru& p)
{
    return p.MiesiacOkreslony || p.MiesiacWTrybieListy;
}

// The deduction month as the save writes it: only when the firm is no
// small taxpayer and the picker holds a month, and always for the
// self-assessed types.
QDate miesiacOdliczenia(const FormularzZapisuRejestru& m, const PolaZapisuRejestru& p)
{
    if ((!m.MalyPodatnik && miesiacWybrany(p)) || CzyOdwrotneObciazenie(m.KodTypuVAT()))
        return pierwszyDzien(p.MiesiacOdliczenia);
    return {};
}

// A sale whose tax point is not set or a purchase without a deduction
// month is not yet due in any period: it takes no register number.
bool okresUstalony(const FormularzZapisuRejestru& m, const PolaZapisuRejestru& p)
{
    return m.Kierunek == 1 ? m.NaliczenieOkreslone : p.MiesiacOkreslony;
}

QDate dataNaliczenia(const FormularzZapisuRejestru& m)
{
    const bool zapisz = m.PolaDat.DataNaliczeniaWidoczna
                        && (m.NaliczenieOkreslone || m.DataWystawienia < QDate(2014, 1, 1));
    return zapisz ? m.DataNaliczenia : QDate();
}

// With its picker disabled (the cash method's MP invoice of a firm that is
// no small taxpayer) the receipt date follows the payments: the latest
// payment once nothing remains, but never later than 90 days after the
// booking date.
QDate dataOtrzymania(const FormularzZapisuRejestru& m)
{
    if (m.PolaDat.DataOtrzymaniaDostepna)
        return m.DataOtrzymania;
    const QDate granica = m.DataZapisu.addDays(90);
    if (m.Pozostalo != Currency() || !m.DataOstatniejWplaty.isValid() || m.DataOstatniejWplaty > granica)
        return granica;
    return m.DataOstatniejWplaty;
}

QString kodStawki(const FormularzZapisuRejestru& m)
{
    if (m.PanelEksportuWidoczny)
        return QStringLiteral("0E");
    const QString kod = m.KodStawki();
    // The shown combo with no rate selected names no rate of the list.
    return kod.isEmpty() ? QStringLiteral("?") : kod;
}

// The first settlement of the entry in the order the payment tab lists
// them (by the financial document's date): its row and its document.
struct PierwszyRozrachunek {
    int Liczba = 0;
    int IdRozrachunku = 0;
    int IdDokumentu = 0;
};
PierwszyRozrachunek rozrachunki(qx::db::Connection& c, int idZapisu)
{
    PierwszyRozrachunek r;
    auto w = c.exec(QStringLiteral("SELECT r.ID, r.ID_DOKUMENTU_FINANSOWEGO FROM RV_ROZRACHUNEK r "
                                   "JOIN RV_DOKUMENT_FINANSOWY f ON r.ID_DOKUMENTU_FINANSOWEGO = f.ID_DOKUMENTU_FINANSOWEGO "
                                   "WHERE r.ID_ZAPISU = ? AND (r.MP90 = 0 OR r.MP90 IS NULL) ORDER BY f.DATA, r.ID"),
                    qx::db::Params(QVariantList{idZapisu}));
    for (; !w.eof(); w.next())
        if (r.Liczba++ == 0) {
            r.IdRozrachunku = w.value(0).toInt();
            r.IdDokumentu = w.value(1).toInt();
        }
    return r;
}

void rozlicz(qx::db::Connection& c, const FormularzZapisuRejestru& m, int id, bool nowy)
{
    RozliczenieZapisu r;
    r.Nowy = nowy;
    r.Termin = m.Termin;
    r.NieRozliczaj = m.NieRozliczaj;
    r.ZPoziomuKsiegi = m.OperacjaZPoziomuKsiegi;
    r.Decyzja = m.DecyzjaRozliczenia;
    RozliczZapis(c, id, r);
}

// The linked fixed asset takes the document's new net: an acceptance
// (kind 1) or a modernisation (kind 2) its operation's value (the running
// values are recomputed with the plan), an expense (kind 102) its amount
// and the operation it was moved into the group's sum. Group 0 is no
// group: the acceptance, the instalments and every unmoved expense carry
// it, so an unmoved expense changes its amount alone. Runs inside the
// save, so a failed or cancelled save leaves the asset as it was.
void aktualizujSrodekTrwaly(qx::db::Connection& c, const ZmianaSrodkaTrwalego& z)
{
    const QVariant netto = kwota(z.Kwota);
    const int srodek = z.IdSrodka;
    const int operacja = z.IdOperacji;
    switch (z.Rodzaj) {
    case 1:
    case 2:
        c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET WARTOSC_OPERACJI = ? WHERE ID = ?"),
               qx::db::Params(QVariantList{netto, operacja}));
        break;
    case 102: {
        c.exec(QStringLiteral("UPDATE RV_ST_WYDATEK SET KWOTA = ? WHERE ID = ?"),
               qx::db::Params(QVariantList{netto, operacja}));
        auto g = c.exec(QStringLiteral("SELECT COALESCE(ID_GRUPY_OPERACJI, 0) FROM RV_ST_WYDATEK WHERE ID = ?"),
                        qx::db::Params(QVariantList{operacja}));
        const int grupa = g.eof() ? 0 : g.value(0).toInt();
        if (grupa == 0)
            return;
        c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET WARTOSC_OPERACJI = (SELECT SUM(KWOTA) FROM RV_ST_WYDATEK "
                              "WHERE ID_GRUPY_OPERACJI = ? AND ID_SRODKA = ?) WHERE ID_GRUPY_OPERACJI = ? AND ID_SRODKA = ?"),
               qx::db::Params(QVariantList{grupa, srodek, grupa, srodek}));
        break;
    }
    default:
        return;
    }
    c.exec(QStringLiteral("exec RV_UstawStatusObiektu ?, ?, ?"),
           qx::db::Params(QVariantList{TypSrodkaTrwalego, srodek, KomunikatPlanAmortyzacji}));
}

void wstaw(qx::db::Connection& c, const KolumnyWiersza& k)
{
    WstawWierszZapisu(c, k);
}

void zmien(qx::db::Connection& c, const KolumnyWiersza& k, int id)
{
    ZmienWierszZapisu(c, k, id);
}

// The register number of a position of "Zaawansowane": its firm, its
// register, 0, the issue date, the tax-point date, the issue date and its
// month of deduction.
int numerPozycji(qx::db::Connection& c, const TStrukturaZapisuVAT& s)
{
    auto n = c.exec(QStringLiteral("exec RV_NrKsiegowaniaPobierz ?, ?, ?, ?, ?, ?, ?"),
                    qx::db::Params(QVariantList{s.IdFirmy, s.IdRejestru, 0, data(s.DataWystawienia),
                                                data(s.DataNaliczeniaVAT), data(s.DataWystawienia),
                                                data(s.MiesiacOdliczenia)}));
    return n.eof() ? 0 : n.value(1).toInt();
}

} // namespace entry_save

OpcjeZapisuRejestru OpcjeZapisuRejestruBiezace()
{
    OpcjeZapisuRejestru o;
    o.IdFirmy = AktualnaFirma.Id;
    o.Historia = OpcjeProgramu.Monitorowany(entry_save::TypFormularza);
    return o;
}

// One row of RV_ZAPIS: inserted, or its columns but ID updated.
void WstawWierszZapisu(qx::db::Connection& c, const KolumnyWiersza& k)
{
    QStringList nazwy;
    QStringList miejsca;
    QVariantList wartosci;
    for (const auto& [nazwa, wartosc] : k) {
        nazwy << nazwa;
        miejsca << QStringLiteral("?");
        wartosci << wartosc;
    }
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + nazwy.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
               + miejsca.join(QStringLiteral(", ")) + u')',
           qx::db::Params(wartosci));
}

void ZmienWierszZapisu(qx::db::Connection& c, const KolumnyWiersza& k, int id)
{
    QStringList ustaw;
    QVariantList wartosci;
    for (const auto& [nazwa, wartosc] : k) {
        ustaw << nazwa + QStringLiteral(" = ?");
        wartosci << wartosc;
    }
    wartosci << id;
    const auto r = c.exec(QStringLiteral("UPDATE RV_ZAPIS SET ") + ustaw.join(QStringLiteral(", "))
                              + QStringLiteral(" WHERE ID = ?"),
                          qx::db::Params(wartosci));
    // A row deleted meanwhile is no saved entry.
    if (r.rowsAffected() != 1)
        throw qx::EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));
}

void RozliczZapis(qx::db::Connection& c, int id, const RozliczenieZapisu& u)
{
    const entry_save::PierwszyRozrachunek r = entry_save::rozrachunki(c, id);
    const QVariantList zapis{id};
    if ((u.Nowy || r.Liczba == 0) && u.Termin == 0 && !u.NieRozliczaj && !u.ZPoziomuKsiegi) {
        c.exec(QStringLiteral("exec RV_RozliczZapisAuto ?"), qx::db::Params(zapis));
    } else if (u.Decyzja == 6) {
        c.exec(QStringLiteral("exec RV_RozliczZapisAktualizacja ?, ?"),
               qx::db::Params(QVariantList{id, r.IdDokumentu}));
    } else if (u.Decyzja != 0) {
        c.exec(QStringLiteral("exec rv_RozliczZapisUsun ?"), qx::db::Params(zapis));
    } else if (!u.NieRozliczaj && r.IdRozrachunku != 0) {
        // The server recomputes what depends on the settlement.
        c.exec(QStringLiteral("UPDATE RV_ROZRACHUNEK SET MP90 = MP90 WHERE ID = ?"),
               qx::db::Params(QVariantList{r.IdRozrachunku}));
    }
    c.exec(QStringLiteral("exec RV_AktualizujPozostalo ?"), qx::db::Params(zapis));
}

bool CzyNumerowac(const FormularzZapisuRejestru& m, const PolaZapisuRejestru& p)
{
    if (m.Tryb == 1 && !m.ZapisDoBufora)
        return true;
    if (m.PozycjaVAT() && p.IdRejestruWczytany != 0 && m.IdRejestruPozycji != 0
        && p.IdRejestruWczytany != m.IdRejestruPozycji)
        return true;
    return m.Tryb == 2 && !m.ZapisDoBufora && p.NrWRejestrze == 0;
}

KolumnyWiersza WartosciZapisuRejestru(const FormularzZapisuRejestru& m, const PolaZapisuRejestru& p,
                                      const OpcjeZapisuRejestru& o, bool wstawianie, int nrRejestru,
                                      const QVariant& nrKsiegi, int czyNota)
{
    using entry_save::brak;
    using entry_save::data;
    using entry_save::flaga;
    using entry_save::kwota;
    using entry_save::tekst;
    const int kod = m.KodTypuVAT();
    const bool eksport = m.PanelEksportuWidoczny;
    const bool uslugi = m.Uslugi && m.UslugiWidoczne;
    const bool marza = m.Rejestr.Marza && kod == TypSprzedazKrajowa;
    QMap<QString, QVariant> stawki;
    for (const auto& [kolumna, wartosc] : m.KolumnyStawek())
        // Only an amount that is not 0 is written; the rest stays NULL.
        stawki.insert(kolumna.toUpper(), wartosc && *wartosc != Currency() ? kwota(*wartosc) : brak());

    QMap<QString, QVariant> w;
    const auto ustaw = [&w](const char* nazwa, QVariant v) { w.insert(QString::fromLatin1(nazwa).toUpper(), std::move(v)); };
    ustaw("ID", p.IdZapisu);
    ustaw("ID_KONTRAHENTA", m.IdKontrahenta != 0 ? QVariant(m.IdKontrahenta) : brak());
    ustaw("Typ_Kontrahenta", QString(m.TypKontrahenta.isNull() ? QChar(u'K') : m.TypKontrahenta));
    ustaw("ID_FIRMY", m.IdFirmyDoZapisu(o.IdFirmy));
    ustaw("OPIS_ZDARZENIA", QVariant(QMetaType(QMetaType::QString)));
    ustaw("ID_REJESTRU_VAT", m.PozycjaVAT() ? m.IdRejestruPozycji : m.Rejestr.Id);
    ustaw("DATA_ZAPISU", data(m.DataZapisu));
    ustaw("DATA_ODBIORU_FAKTURY", data(entry_save::dataOtrzymania(m)));
    ustaw("DATA_NALICZENIA_VAT", data(entry_save::dataNaliczenia(m)));
    ustaw("DATA_WYSTAWIENIA_FAKTURY", data(m.DataWystawienia));
    ustaw("NR_DOKUMENTU", tekst(p.NrDowodu));
    ustaw("NR_DOKUMENTU_PIERWOTNEGO", tekst(m.Korekta ? m.NumerPierwotnego.trimmed() : QString()));
    ustaw("MIESIAC_ODLICZENIA_VAT", data(entry_save::miesiacOdliczenia(m, p)));
    ustaw("KOLUMNA", 0);
    ustaw("NR_ZAPISU_KSIEGI", nrKsiegi.isValid() ? nrKsiegi : brak());
    ustaw("NR_ZAPISU_REJESTRU", nrRejestru);
    ustaw("KOD_STAWKI", entry_save::kodStawki(m));
    ustaw("WARTOSC_NETTO", kwota(eksport ? m.Pole(11)->Wartosc : m.Glowna.Netto()));
    ustaw("WARTOSC_VAT", kwota(eksport ? Currency() : m.Glowna.Vat()));
    ustaw("Przeliczaj", flaga(eksport || m.Glowna.Przeliczaj));
    ustaw("KWOTA_ZAPISU", 0);
    ustaw("KOREKTA", flaga(m.Korekta));
    ustaw("ODLICZENIE_VAT", m.Kierunek == 1 ? 0 : KodOdliczeniaVAT(m.Kierunek, m.IndeksOdliczenia));
    ustaw("bez_odliczenia_typ", m.Kierunek == 1 ? 0 : m.BezOdliczeniaTypZapisu());
    ustaw("NETTOBRUTTO", 0);
    ustaw("UWAGI", tekst(p.Uwagi));
    ustaw("Kontrahent_Nip", tekst(p.KontrahentNip));
    ustaw("Kontrahent_Nazwa", tekst(p.KontrahentNazwa));
    ustaw("Kontrahent_Adres", tekst(p.KontrahentAdres));
    ustaw("ID_Samochodu", m.IdSamochodu);
    ustaw("Bez_VAT", 0);
    ustaw("Tax_Free", flaga(m.TaxFree));
    ustaw("Kierunek", m.Kierunek);
    ustaw("Data_Platnosci", data(m.OperacjaZPoziomuKsiegi ? QDate() : m.DataPlatnosci));
    ustaw("MP", flaga(m.FakturaMP));
    ustaw("Wartosc", kwota(m.WartoscDokumentu()));
    ustaw("nie_rozliczaj", flaga(m.NieRozliczaj));
    ustaw("typ_vat", kod);
    ustaw("trojstronna", flaga(m.Trojstronna));
    ustaw("ID_PIERWOTNEGO", m.IdPierwotnego);
    ustaw("FISKALNY", flaga(m.Kierunek == 1 && m.Fiskalny));
    ustaw("Marza", flaga(m.Rejestr.Marza));
    ustaw("MarzaSprzedaz", kwota(marza ? m.SprzedazBrutto : Currency()));
    ustaw("MarzaZakup", kwota(marza ? m.ZakupBrutto : Currency()));
    ustaw("CzyNota", czyNota);
    ustaw("Art28Art100", flaga(m.Art28Art100 && m.Art28Art100Widoczny));
    ustaw("Uslugi", flaga(uslugi));
    ustaw("OpisUslugi", tekst(uslugi ? UtnijTekst(p.OpisUslugi, 100) : QString()));
    ustaw("IDDokumentuNadrzednego", m.IdDokumentuNadrzednego);
    ustaw("KwotaDoNadrzednego", kwota(m.KwotaDoNadrzednego));
    ustaw("RodzajKwotyDoNadrzednego", RodzajKwotyDoNadrzednegoDoZapisu(m));
    ustaw("Zakup_paliwa", brak());
    ustaw("RodzajKwotyRozrach", m.RodzajKwotyRozrach);
    ustaw("IDVAT150", m.IdVat150);
    ustaw("NieDotyczyVAT150", flaga(p.NieDotyczyVAT150));

    KolumnyWiersza k;
    for (const QString& kolumna : KolumnyZapisuRejestru(wstawianie)) {
        const QString klucz = kolumna.toUpper();
        if (stawki.contains(klucz))
            k.append({kolumna, stawki.value(klucz)});
        else if (w.contains(klucz))
            k.append({kolumna, w.value(klucz)});
        else
            k.append({kolumna, brak()});
    }
    return k;
}

WynikZapisuRejestru ZapiszZapisRejestru(qx::db::Connection& c, const FormularzZapisuRejestru& m,
                                        const PolaZapisuRejestru& p, const OpcjeZapisuRejestru& o)
{
    using entry_save::data;
    using entry_save::pierwszyDzien;
    if (o.IdFirmy <= 0)
        throw std::invalid_argument("the entry's firm must be positive");
    if (p.IdZapisu <= 0)
        throw std::invalid_argument("the entry needs its id");
    const bool nowy = m.Tryb == 1;

    qx::db::Transaction transakcja(c);
    // An edited row held by another user gives the lock message in time,
    // before any number is drawn; the opener's own hold passes at once.
    if (!nowy && c.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), p.IdZapisu, o.LimitBlokadySekund).eof())
        throw qx::EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));

    WynikZapisuRejestru wynik;
    wynik.Id = p.IdZapisu;
    wynik.IdFirmy = m.IdFirmyDoZapisu(o.IdFirmy);
    wynik.IdRejestru = m.PozycjaVAT() ? m.IdRejestruPozycji : m.Rejestr.Id;
    wynik.NrRejestru = p.NrWRejestrze;
    QVariant nrKsiegi;
    if (CzyNumerowac(m, p)) {
        wynik.Numerowany = true;
        const QDate miesiac = entry_save::miesiacWybrany(p) ? pierwszyDzien(p.MiesiacOdliczenia) : QDate();
        auto n = c.exec(QStringLiteral("exec RV_NrKsiegowaniaPobierz ?, ?, ?, ?, ?, ?, ?"),
                        qx::db::Params(QVariantList{o.IdFirmy, wynik.IdRejestru, 0, data(m.DataWystawienia),
                                                    data(m.DataNaliczenia), data(m.DataWystawienia), data(miesiac)}));
        const int pobrany = n.eof() ? 0 : n.value(1).toInt();
        nrKsiegi = 0;
        const bool zachowalRejestr = m.PozycjaVAT() && m.IdRejestruPozycji == p.IdRejestruWczytany;
        if (!entry_save::okresUstalony(m, p))
            wynik.NrRejestru = 0;
        else if (p.NrWRejestrze != 0 && zachowalRejestr)
            wynik.NrRejestru = p.NrWRejestrze;
        else
            wynik.NrRejestru = pobrany;
    }

    const KolumnyWiersza k =
        WartosciZapisuRejestru(m, p, o, nowy, wynik.NrRejestru, nrKsiegi, CzyMaNotyKorygujace(c, wynik.Id));
    if (nowy)
        entry_save::wstaw(c, k);
    else
        entry_save::zmien(c, k, p.IdZapisu);

    entry_save::rozlicz(c, m, wynik.Id, nowy);
    if (o.Srodek)
        entry_save::aktualizujSrodekTrwaly(c, *o.Srodek);
    if (nowy && p.IdWzoru != 0)
        c.exec(QStringLiteral("exec RV_KopiujKlasyfikacjeDoZapisu ?, ?"),
               qx::db::Params(QVariantList{p.IdWzoru, wynik.Id}));
    if (nowy)
        ZapiszKlasyfikacjeDomyslne(c, wynik.Id, m);
    IdOstatniegoZapisuNODL = 0;
    if (!m.PozycjeZaawansowane.empty()) {
        std::vector<TStrukturaZapisuVAT> pozycje = m.PozycjeZaawansowane;
        ZapiszPozycjeZaawansowane(c, pozycje, entry_save::numerPozycji);
        IdOstatniegoZapisuNODL = IdOstatniejPozycjiVAT;
    }
    if (o.Historia)
        c.exec(QStringLiteral("exec RV_UpdateHistory ?, ?, ?, ?, ?, ?, ?, ?"),
               qx::db::Params(QVariantList{entry_save::TypFormularza, m.Tryb, wynik.Id, UtnijTekst(p.NrDowodu, 50), o.IdFirmy,
                                           m.ZapisDoBufora ? -1 : 1, AktualnaFirma.Nazwa,
                                           o.Formatka ? QVariant(o.Formatka->ObrazFormatki())
                                                      : QVariant(QMetaType(QMetaType::QByteArray))}));
    if (o.QX_TEST_PrzedZatwierdzeniem)
        o.QX_TEST_PrzedZatwierdzeniem();
    transakcja.commit();
    return wynik;
}

} // namespace qx::vat
