// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/finder/command_finder.h"
#include "core/messages/messages.h"
#include "framework/parameter_list.h"
#include "shell/ribbon/ribbon_model.h"

namespace qx::shell {

namespace {

constexpr int kLiczbaKlawiszy = 17;
const char kKlawisze[] = "123456789ABCDEFGH";

QString czystyPodpis(QString podpis)
{
    return podpis.remove(u'&').replace(QChar(0x00A0), u' ');
}

QString etykieta(int n)
{
    return QStringLiteral("Alt+<b><u>") + QLatin1Char(kKlawisze[n]) + QStringLiteral("</u></b>");
}

} // namespace

std::vector<TPozycjaMenu> ZbudujPozycjeWyszukiwarki(const ModelWstazki& model)
{
    std::vector<TPozycjaMenu> pozycje;
    for (int id = 0; id < LiczbaPolecen; ++id) {
        const KontrolkaWstazki* k = model.Kontrolka(id);
        if (!k || (id >= 44 && id <= 64))
            continue;
        TPozycjaMenu p{k->ikona, id, model.SlowaKluczowePolecenia(id), czystyPodpis(k->podpis),
                       model.ZakladkaKontrolki(k)};
        if (id != 104 && id != 15 && id != 126 && id != 86 && id != 113 && id != 23)
            pozycje.push_back(p);
        if (id == 36) {
            p.Podpis = QStringLiteral("Ewidencja przychodów (ryczałt)");
            pozycje.push_back(p);
            p.Podpis = QStringLiteral("Ewidencja przychodów i rozchodów (najem)");
            pozycje.push_back(p);
        }
    }
    return pozycje;
}

QString ZnacznikWyszukiwarkiNaHtml(const QString& tekst)
{
    QString html = tekst.toHtmlEscaped();
    const std::pair<const char*, const char*> tagi[] = {
        {"&lt;b&gt;", "<b>"},
        {"&lt;/b&gt;", "</b>"},
        {"&lt;u&gt;", "<u>"},
        {"&lt;/u&gt;", "</u>"},
        {"&lt;color=clRed&gt;", "<span style=\"color:#d00000\">"},
        {"&lt;color=clGreen&gt;", "<span style=\"color:#007a00\">"},
        {"&lt;/color&gt;", "</span>"},
    };
    for (const auto& [z, na] : tagi)
        html.replace(QString::fromLatin1(z), QString::fromLatin1(na));
    return html;
}

void WyszukiwarkaPolecen::ZbudujListe(const ModelWstazki& model)
{
    if (zbudowano_)
        return;
    wezly_.clear();
    for (const auto& p : ZbudujPozycjeWyszukiwarki(model))
        wezly_.push_back({p, p.Podpis, true});
    zbudowano_ = true;
    Filtruj(QString());
}

void WyszukiwarkaPolecen::Filtruj(const QString& szukane)
{
    const QString s = szukane.toUpper();
    const QStringList slowa = s.split(u' ', Qt::SkipEmptyParts);
    const bool pusty = szukane.trimmed().isEmpty();
    int licznik = 0;
    for (auto& w : wezly_) {
        const QString& podpis = w.pozycja.Podpis;
        const int a = s.isEmpty() ? 0 : podpis.toUpper().indexOf(s) + 1;
        const QString slowaWezla = w.pozycja.SlowaKluczowe.toUpper();
        bool wszystkie = true;
        for (const QString& slowo : slowa)
            if (!slowaWezla.contains(slowo)) {
                wszystkie = false;
                break;
            }
        w.widoczny = a > 0 || wszystkie || pusty;
        if (!w.widoczny) {
            w.tekst = podpis;
            continue;
        }
        // Rows past the seventeenth visible one get no key.
        if (licznik < kLiczbaKlawiszy && a > 0)
            w.tekst = etykieta(licznik) + QStringLiteral(". ") + podpis.left(a - 1) + QStringLiteral("<color=clRed>")
                      + podpis.mid(a - 1, szukane.size()) + QStringLiteral("</color>") + podpis.mid(a - 1 + szukane.size());
        else if (licznik < kLiczbaKlawiszy && wszystkie)
            w.tekst = etykieta(licznik) + QStringLiteral(".<color=clGreen> ") + podpis + QStringLiteral("</color>");
        else
            w.tekst = podpis;
        ++licznik;
    }
}

void WyszukiwarkaPolecen::PokazWszystkie()
{
    for (auto& w : wezly_) {
        w.widoczny = true;
        w.tekst = w.pozycja.Podpis;
    }
}

int WyszukiwarkaPolecen::WezelKlawisza(QChar klawisz) const
{
    const int n = QByteArray(kKlawisze).indexOf(char(klawisz.toUpper().toLatin1()));
    if (klawisz.isNull() || n < 0)
        return -1;
    const QString znacznik = etykieta(n);
    int widoczne = 0;
    for (int i = 0; i < int(wezly_.size()) && widoczne < kLiczbaKlawiszy; ++i) {
        if (!wezly_[i].widoczny)
            continue;
        ++widoczne;
        if (wezly_[i].tekst.contains(znacznik))
            return i;
    }
    return -1;
}

void WyszukiwarkaPolecen::UruchomPolecenie(int wezel, bool ctrl)
{
    if (wezel < 0 || wezel >= int(wezly_.size()))
        return;
    const TPozycjaMenu p = wezly_[wezel].pozycja;
    const int k = KontekstPolecenia(p.IdPolecenia);
    const int biezacy = uslugi.RodzajKontekstu ? uslugi.RodzajKontekstu() : 2;
    if ((biezacy != k && k != 2) || ctrl) {
        if (p.IdPolecenia == 36) {
            const QString typ = p.Podpis.contains(QStringLiteral("(najem)"))      ? QStringLiteral("TylkoNajem")
                                : p.Podpis.contains(QStringLiteral("(ryczałt)")) ? QStringLiteral("TylkoRyczalt")
                                                                                   : QStringLiteral("TylkoKsiega");
            TListaParametrow::Dodaj(QStringLiteral("TypDzialalnosci"), typ);
        }
        if ((k == 4 || k == 8) && uslugi.WybierzKontekst && !uslugi.WybierzKontekst(k)) {
            // A cancelled choice runs nothing; it counts as handled, so the
            // same Enter does not ask again.
            Uruchomiono = true;
            return;
        }
    }
    const QString powod = uslugi.PowodNiedostepnosci ? uslugi.PowodNiedostepnosci(p.IdPolecenia) : QString();
    if (!powod.isEmpty() && (!uslugi.PozycjaWidoczna || uslugi.PozycjaWidoczna(p.IdPolecenia))) {
        // A greyed command would do nothing: the finder stays and says why.
        PokazKomunikat(QStringLiteral("Polecenie \"") + p.Podpis + QStringLiteral("\" jest teraz niedostępne.\n") + powod,
                       QStringLiteral("Uwaga"), MB_ICONWARNING);
    } else if (!uslugi.PozycjaWidoczna || uslugi.PozycjaWidoczna(p.IdPolecenia)) {
        if (uslugi.UsunOknaZListyOkien)
            uslugi.UsunOknaZListyOkien();
        if (uslugi.Zamknij)
            uslugi.Zamknij();
        if (p.Zakladka >= 0 && uslugi.WybierzZakladke)
            uslugi.WybierzZakladke(p.Zakladka);
        if (uslugi.Wykonaj)
            uslugi.Wykonaj(p.IdPolecenia);
    } else {
        PokazKomunikat(QStringLiteral("Nie można uruchomić polecenia \n\"") + p.Podpis
                           + QStringLiteral("\" \n dla tego podmiotu"),
                       QStringLiteral("Uwaga"), MB_ICONWARNING);
    }
    Uruchomiono = true;
}

} // namespace qx::shell
