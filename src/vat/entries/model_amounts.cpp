// SPDX-License-Identifier: GPL-3.0-or-later
// The amounts of the register entry: the shared rate combo and main line
// under the register's rules, the rate list of the form by its dates, the
// stored per-rate columns.
#include "vat/entries/model.h"
#include "model_constants.h"
#include "vat/rates.h"
#include <utility>

namespace qx::vat {

using entries_model::kZero;


namespace {

const RegulyKwotStawek kReguly{
    .StawkiLiniiGlownej = RegulyKwotStawek::StawkiLinii::SprzedazyLubZakupu,
    .OpisDokladny = false,
    .BezStawki = RegulyKwotStawek::BrakStawki::MinusJeden,
    .PrzeliczenieGlownej = RegulyKwotStawek::Przeliczenie::NaZadanie,
    .ZerowanieOddajeBlokade = true,
    .RozwiniecieListy = RegulyKwotStawek::Rozwiniecie::TylkoOtwiera,
};

} // namespace

FormularzZapisuRejestru::FormularzZapisuRejestru() : KwotyStawekZapisu(kReguly)
{
    SynchronizujLinieVAT = false;
    StatusNaDzien = [](const QDate& d) { return PobierzStatusMP(d); };
}

void FormularzZapisuRejestru::poKopiowaniuDoStawki()
{
    NettoGlowneWczytane = Glowna.Netto();
}

void FormularzZapisuRejestru::poWpisaniuGlownej(KwotaGlownej)
{
    UstawDomyslnaKwoteRozrachunku();
}

void FormularzZapisuRejestru::EValue0EChange()
{
    PrzeliczSumyVAT();
    TaxFreeDostepny = Pole(11)->Wartosc != kZero && KodTypuVAT() == 3;
    UstawDomyslnaKwoteRozrachunku();
}

QDate FormularzZapisuRejestru::DataOdniesienia() const
{
    return Kierunek == 1 ? DataWystawienia : DataOtrzymania;
}

void FormularzZapisuRejestru::PokazLinieStawek()
{
    if (Kierunek == 0)
        return;
    PokazStawki(Kierunek == 1 ? DataNaliczenia : DataWystawienia, Kierunek, Korekta);
}

void FormularzZapisuRejestru::UstawWariantStawki5(bool od2008)
{
    LiniaVatZapisu* l = Linia(7);
    if (l->Przeliczaj) {
        const Currency n = l->Netto();
        l->UstawNetto(n);
        l->PrzeliczZNetto();
    }
    qx::vat::UstawEtykietyStawekVAT(od2008 ? 0 : 1);
    if (od2008) {
        EtykietaStawki5 = QStringLiteral("6 %");
        Linia5nWidoczna = true;
    } else {
        EtykietaStawki5 = QStringLiteral("5 %");
        Linia5nWidoczna = false;
    }
    l->Etykieta = EtykietaStawki5;
    if (!ListaStawek.isEmpty())
        OdnowListeStawek();
}

void FormularzZapisuRejestru::OdswiezListeStawek()
{
    UstawWariantStawki5(StawkaSzescProcent(DataWystawienia));
    OdswiezPolaDatIOdliczenia();
    PokazStawki(DataOdniesienia(), Kierunek, Korekta);
    if (Kierunek == 1) {
        Linia(7)->Wyzeruj();
        PrzeliczSumyVAT();
    }
    CStawkaVATDropDown();
}

void FormularzZapisuRejestru::WpiszEksport(Currency x)
{
    WpiszKwoteStawki(11, x);
}

void FormularzZapisuRejestru::WczytajKwotyStawek(const KolumnaWiersza& kolumna)
{
    SynchronizujLinieVAT = false;
    BlokadaZmianVAT = true;
    for (const auto& s : StawkiVAT.Stawki()) {
        if (!s->Sprzedaz && !s->Zakup)
            continue;
        const Currency n = kolumna(s->KolumnaNetto()).value_or(kZero);
        if (s->MaKwoteVAT) {
            if (LiniaVatZapisu* l = Linia(s->Id))
                l->UstawNettoVAT(kolumna(s->KolumnaVat()).value_or(kZero), n);
        } else if (PoleKwotyZapisu* p = Pole(s->Id)) {
            p->Wartosc = n;
        }
    }
    BlokadaZmianVAT = false;
    SynchronizujLinieVAT = true;
    PokazStawki(DataOdniesienia(), Kierunek, Korekta);
    PrzeliczSumyVAT();
    StawkaWidoczna = LiczbaNiezerowychStawek() < 2;
    UstawLinieGlownaZeStawek();
}

QString FormularzZapisuRejestru::KodStawki() const
{
    if (PanelEksportuWidoczny || (LiczbaNiezerowychStawek() == 0 && Pole(11)->Wartosc != kZero))
        return QStringLiteral("0E");
    if (!StawkaWidoczna)
        return QStringLiteral("*");
    return TekstStawki().remove(u'%').trimmed();
}

std::vector<std::pair<QString, std::optional<Currency>>> FormularzZapisuRejestru::KolumnyStawek() const
{
    std::vector<std::pair<QString, std::optional<Currency>>> w;
    for (const auto& s : StawkiVAT.Stawki()) {
        if (!s->Sprzedaz && !s->Zakup)
            continue;
        if (const LiniaVatZapisu* l = Linia(s->Id)) {
            const bool jest = l->CzyNiezerowa();
            w.emplace_back(s->KolumnaNetto(), jest ? std::optional<Currency>(l->Netto()) : std::nullopt);
            w.emplace_back(s->KolumnaVat(), jest ? std::optional<Currency>(l->Vat()) : std::nullopt);
        } else if (const PoleKwotyZapisu* p = Pole(s->Id)) {
            w.emplace_back(s->KolumnaNetto(), p->Wartosc != kZero ? std::optional<Currency>(p->Wartosc) : std::nullopt);
        }
    }
    return w;
}

void FormularzZapisuRejestru::Zamknij()
{
    qx::vat::UstawEtykietyStawekVAT(0);
    StawkiVAT.OdwiazKontrolki();
    StawkiVAT.LiniePrzypisane = false;
}

} // namespace qx::vat
