// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/table_report.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "reports/column_widths.h"
#include "reports/report_registry.h"
#include "reports/table_sheet.h"
#include <algorithm>
#include <limits>
#include <memory>

namespace qx {

namespace {

// Lines an inch high: 6 or 8; the paper's height in inches (A4 upright,
// A4 across, A3 across).
double wysokoscPapieru(int papier)
{
    return papier == 1 ? 8.27 : 11.69;
}

QString komorka(const QString& t, int w, bool prawa)
{
    const QString c = t.left(w);
    return prawa ? c.rightJustified(w) : c.leftJustified(w);
}

// The cell appended in place: a line is built once, not of pieces.
void dopiszKomorke(QString& l, QStringView t, int w, bool prawa)
{
    const qsizetype n = std::min<qsizetype>(t.size(), w);
    if (prawa)
        l.resize(l.size() + w - n, u' ');
    l.append(t.left(n));
    if (!prawa)
        l.resize(l.size() + w - n, u' ');
    l.append(u'|');
}

// "Optymalizuj wysokość nagłówka": the heading's lines joined while two
// fit the column's width together, empty ones dropped, so it takes no more
// lines than it needs and no phrase is broken.
QStringList naglowekWSzerokosci(const QStringList& linie, int w)
{
    QStringList wynik;
    for (const QString& l : linie) {
        const QString t = l.simplified();
        if (t.isEmpty())
            continue;
        if (!wynik.isEmpty() && wynik.last().size() + 1 + t.size() <= w)
            wynik.last() += u' ' + t;
        else
            wynik << t;
    }
    return wynik;
}

// A large column number: its characters spaced out.
QString duzyNumer(const QString& n)
{
    QString d;
    for (QChar z : n)
        d += (d.isEmpty() ? QString() : QStringLiteral(" ")) + z;
    return d;
}

bool pusta(const QVariant& v, bool kwota)
{
    if (v.isNull())
        return true;
    if (kwota)
        return v.toLongLong() == 0;
    return v.toString().trimmed().isEmpty();
}

} // namespace

StronaWybrana WybranaStrona(const QString& tekst)
{
    StronaWybrana s;
    const QString t = tekst.trimmed();
    s.strona = t.section(u'/', 0, 0).trimmed().toInt();
    const QString czesc = t.section(u'/', 1).trimmed().toLower();
    if (czesc.size() == 1 && czesc[0] >= u'a' && czesc[0] <= u'z')
        s.pas = czesc[0].unicode() - u'a';
    return s;
}

// The dialog offers both options only for a register.
std::vector<size_t> KolumnyWidoczneTabeli(const TabelaRaportu& t, const OpcjeDrukowania& o, const QString& raport)
{
    const size_t n = t.kolumny.size();
    std::vector<bool> uzyta(n, true);
    const bool rejestr = raport.toUpper().startsWith(QStringLiteral("REJESTR"));
    if (rejestr && o.CHideColumns && t.wiersze) {
        uzyta.assign(n, false);
        t.wiersze([&](const WierszTabeli& w) {
            for (size_t i = 0; i < n && i < w.size(); ++i)
                uzyta[i] = uzyta[i] || !pusta(w[i], t.kolumny[i].kwota);
        });
    }
    std::vector<size_t> idx;
    for (size_t i = 0; i < n; ++i)
        if (uzyta[i] && !(rejestr && o.CHideBrutto && t.kolumny[i].nettoVat))
            idx.push_back(i);
    return idx;
}

QString TekstKomorki(const KolumnaTabeli& k, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (k.kwota)
        return FormatujKwote(Currency::fromRaw(v.toLongLong()));
    return v.toString();
}

namespace {

class Uklad {
public:
    Uklad(const TabelaRaportu& t, const QVariantList& s, const QMap<QString, int>& szerokosci)
        : t_(t), o_(OpcjeZUstawien(s))
    {
        idx_ = KolumnyWidoczneTabeli(t_, o_, s.value(UwNazwaRaportu).toString());
        const bool auto_ = o_.rgSzerokosciKolumn == 1;
        int kwota = 0;
        const std::vector<Currency>& przed = t_.przedOkresem;
        for (size_t i = 0, j = 0; i < t_.kolumny.size(); ++i) {
            const KolumnaTabeli& k = t_.kolumny[i];
            const bool widoczna = j < idx_.size() && idx_[j] == i;
            if (k.kwota && widoczna)
                rok_.push_back(size_t(kwota) < przed.size() ? przed[size_t(kwota)] : Currency());
            kwota += k.kwota ? 1 : 0;
            if (!widoczna)
                continue;
            ++j;
            const int w = auto_ ? 0 : szerokosci.value(k.nazwa.toUpper(), 0);
            w_.push_back(w > 0 ? w : k.szerokosc);
            glowy_.push_back(o_.COptimizeHeader ? naglowekWSzerokosci(k.naglowek, w_.back()) : k.naglowek);
            if (k.kwota && pierwszaKwota_ < 0)
                pierwszaKwota_ = int(w_.size()) - 1;
        }
        for (int w : w_)
            szerokosc_ += w + 1;
        ++szerokosc_;
        const int tryb = s.value(UwTrybWydruku).toInt();
        dziel_ = o_.CMakePages || tryb == 0;
        od_ = s.value(UwStronaOd).toInt();
        do_ = s.value(UwStronaDo).toInt();
        const StronaWybrana wybrana = WybranaStrona(s.value(UwStronaWybrana).toString());
        if (wybrana.strona > 0)
            od_ = do_ = wybrana.strona;
        strona_.assign(rok_.size(), Currency());
        przeniesienie_ = strona_;
    }

    // The table's own width, margins aside.
    int szerokosc() const { return std::max(szerokosc_, naglowekSzerokosc()); }
    const OpcjeDrukowania& opcje() const { return o_; }

    void wypisz(const std::function<void(const QString&)>& linia)
    {
        out_ = &linia;
        nrStrony_ = 1;
        wypisanych_ = 0;
        std::fill(strona_.begin(), strona_.end(), Currency());
        // The book's first page carries the year before the period.
        if (t_.sumyKsiegi)
            przeniesienie_ = rok_;
        else
            std::fill(przeniesienie_.begin(), przeniesienie_.end(), Currency());
        pozycji_ = 0;
        bufor_.clear();
        przeniesienieTeksty_.clear();
        const int naStronie = wierszyStrony();
        if (t_.wiersze) {
            t_.wiersze([&](const WierszTabeli& w) {
                if (dziel_ && pozycji_ == naStronie) {
                    zamknijStrone(false);
                }
                if (pozycji_ == 0)
                    otworzStrone();
                dodaj(linia_(w));
                sumuj(w);
                ++pozycji_;
            });
        }
        if (pozycji_ == 0)
            otworzStrone();
        zamknijStrone(true);
        out_ = nullptr;
    }

private:
    const KolumnaTabeli& kolumna(size_t j) const { return t_.kolumny[idx_[j]]; }

    int naglowekSzerokosc() const
    {
        int w = int(t_.tytul.size());
        for (const QString& l : t_.naglowek)
            w = std::max(w, int(l.size()));
        return w;
    }

    int linieSum() const
    {
        if (o_.CSums == 0)
            return 0;
        const int n = t_.sumyKsiegi ? 3 : 3 + (rok_.empty() || !t_.narastajaco ? 0 : 1);
        return 1 + n + (o_.CSeparateSums ? n - 1 : 0);
    }

    int linieNaglowkaTabeli(int strona) const
    {
        const int numery = o_.CNumbers == 0 ? 0 : o_.CNumbers == 1 ? 2 : 1;
        if (strona == 1 || o_.CTableHeaders == 3)
            return 2 + wierszeNaglowka() + numery;
        return o_.CTableHeaders == 0 ? 1 : 3;
    }

    int wierszeNaglowka() const
    {
        int n = 0;
        for (const QStringList& g : glowy_)
            n = std::max(n, int(g.size()));
        return n;
    }

    int wierszyStrony() const
    {
        if (!dziel_)
            return std::numeric_limits<int>::max();
        const int pojemnosc = WierszyNaStronie(o_);
        const int staly = 2 + int(t_.naglowek.size()) + linieNaglowkaTabeli(1) + linieSum() + 1;
        return std::max(1, pojemnosc - staly);
    }

    QString ramka(QChar znak) const { return QString(szerokosc_, znak); }

    QString linia_(const WierszTabeli& w) const
    {
        QString l;
        l.reserve(szerokosc_);
        l.append(u'|');
        for (size_t i = 0; i < w_.size(); ++i) {
            const KolumnaTabeli& k = kolumna(i);
            const size_t c = idx_[i];
            if (c >= w.size() || w[c].isNull()) {
                dopiszKomorke(l, {}, w_[i], false);
                continue;
            }
            const QVariant& v = w[c];
            if (k.kwota)
                dopiszKomorke(l, FormatujKwote(Currency::fromRaw(v.toLongLong())), w_[i], true);
            else if (v.userType() == QMetaType::QString)
                dopiszKomorke(l, *static_cast<const QString*>(v.constData()), w_[i], k.doPrawej);
            else
                dopiszKomorke(l, v.toString(), w_[i], k.doPrawej);
        }
        return l;
    }

    std::vector<QString> teksty(const std::vector<Currency>& kwoty) const
    {
        std::vector<QString> t;
        t.reserve(kwoty.size());
        for (const Currency& k : kwoty)
            t.push_back(FormatujKwote(k));
        return t;
    }

    QString liniaSumy(const QString& etykieta, const std::vector<QString>& kwoty) const
    {
        if (pierwszaKwota_ < 0)
            return {};
        int szer = 0;
        for (int i = 0; i < pierwszaKwota_; ++i)
            szer += w_[size_t(i)] + 1;
        QString l = u'|' + komorka(etykieta, std::max(0, szer - 1), false) + u'|';
        size_t k = 0;
        for (size_t i = size_t(pierwszaKwota_); i < w_.size(); ++i)
            dopiszKomorke(l, kolumna(i).kwota ? QStringView(kwoty[k++]) : QStringView(), w_[i], true);
        return l;
    }

    void sumuj(const WierszTabeli& w)
    {
        size_t k = 0;
        for (size_t i = 0; i < idx_.size(); ++i) {
            if (!kolumna(i).kwota)
                continue;
            const size_t c = idx_[i];
            if (c < w.size() && !w[c].isNull())
                strona_[k] += Currency::fromRaw(w[c].toLongLong());
            ++k;
        }
    }

    void otworzStrone()
    {
        for (int i = 0; i < o_.EGorny; ++i)
            dodaj({});
        if (nrStrony_ == 1) {
            dodaj(t_.tytul);
            for (const QString& l : t_.naglowek)
                dodaj(l);
            dodaj({});
        }
        naglowekTabeli();
    }

    // The table's head of a page: the same lines on every page of a kind,
    // made once.
    void naglowekTabeli()
    {
        const bool pelny = nrStrony_ == 1 || o_.CTableHeaders == 3;
        std::vector<QString>& linie = pelny ? glowaPelna_ : glowaKrotka_;
        if (linie.empty()) {
            linie.push_back(ramka(u'='));
            if (pelny) {
                for (int r = 0; r < wierszeNaglowka(); ++r) {
                    QString l = QStringLiteral("|");
                    for (size_t i = 0; i < w_.size(); ++i)
                        l += komorka(glowy_[i].value(r), w_[i], false) + u'|';
                    linie.push_back(l);
                }
            }
            // The numbers: framed off the heading, small, or large (spaced);
            // on the following pages small or large under the rule.
            const bool numery = pelny ? o_.CNumbers != 0 : o_.CTableHeaders != 0;
            const bool duze = pelny ? o_.CNumbers == 3 : o_.CTableHeaders == 2;
            if (pelny && o_.CNumbers == 1)
                linie.push_back(ramka(u'-'));
            if (numery) {
                QString l = QStringLiteral("|");
                for (size_t i = 0; i < w_.size(); ++i) {
                    const QString n = duze ? duzyNumer(kolumna(i).numer) : kolumna(i).numer;
                    const int lewy = std::max(0, (w_[i] - int(n.size())) / 2);
                    l += komorka(QString(lewy, u' ') + n, w_[i], false) + u'|';
                }
                linie.push_back(l);
            }
            if (pelny || o_.CTableHeaders != 0)
                linie.push_back(ramka(u'-'));
        }
        for (const QString& l : linie)
            dodaj(l);
    }

    void zamknijStrone(bool ostatnia)
    {
        dodaj(ramka(u'-'));
        std::vector<Currency> razem = przeniesienie_;
        for (size_t i = 0; i < razem.size(); ++i)
            razem[i] += strona_[i];
        std::vector<QString> razemTeksty;
        if (t_.sumyKsiegi && (o_.CSums == 2 || (o_.CSums == 1 && ostatnia))) {
            razemTeksty = teksty(razem);
            const std::vector<QString> linie{
                liniaSumy(QString::fromUtf16(PodsumowanieStrony), teksty(strona_)),
                liniaSumy(QString::fromUtf16(PrzeniesienieZPoprzedniejStrony),
                          przeniesienieTeksty_.size() == razem.size() ? przeniesienieTeksty_ : teksty(przeniesienie_)),
                liniaSumy(QString::fromUtf16(RazemOdPoczatkuRoku), razemTeksty)};
            for (size_t i = 0; i < linie.size(); ++i) {
                if (i > 0 && o_.CSeparateSums)
                    dodaj(ramka(u'-'));
                dodaj(linie[i]);
            }
        } else if (o_.CSums == 2 || (o_.CSums == 1 && ostatnia)) {
            std::vector<QString> linie;
            razemTeksty = teksty(razem);
            if (dziel_) {
                linie.push_back(liniaSumy(QStringLiteral("Razem strona"), teksty(strona_)));
                // The carry-over is the last page's total, as it was written.
                linie.push_back(liniaSumy(QStringLiteral("Z przeniesienia"), przeniesienieTeksty_.size() == razem.size()
                                                                               ? przeniesienieTeksty_
                                                                               : teksty(przeniesienie_)));
            }
            linie.push_back(liniaSumy(QStringLiteral("Razem"), razemTeksty));
            if (t_.narastajaco && !rok_.empty()) {
                std::vector<Currency> rok = rok_;
                for (size_t i = 0; i < rok.size(); ++i)
                    rok[i] += razem[i];
                linie.push_back(liniaSumy(QStringLiteral("Od początku roku"), teksty(rok)));
            }
            for (size_t i = 0; i < linie.size(); ++i) {
                if (i > 0 && o_.CSeparateSums)
                    dodaj(ramka(u'-'));
                dodaj(linie[i]);
            }
        }
        przeniesienie_ = razem;
        przeniesienieTeksty_ = std::move(razemTeksty);
        std::fill(strona_.begin(), strona_.end(), Currency());
        wyslijStrone();
        pozycji_ = 0;
        ++nrStrony_;
    }

    void dodaj(const QString& l) { bufor_.push_back(l); }

    void wyslijStrone()
    {
        const bool wZakresie = (od_ <= 0 || nrStrony_ >= od_) && (do_ <= 0 || nrStrony_ <= std::max(od_, do_));
        if (wZakresie) {
            if (wypisanych_ > 0)
                (*out_)(QStringLiteral("\f"));
            for (const QString& l : bufor_)
                (*out_)(l);
            ++wypisanych_;
        }
        bufor_.clear();
    }

    const TabelaRaportu& t_;
    OpcjeDrukowania o_;
    std::vector<size_t> idx_;     // the shown columns in the table's order
    std::vector<int> w_;
    std::vector<QStringList> glowy_;
    int szerokosc_ = 0;
    int pierwszaKwota_ = -1;
    bool dziel_ = false;
    int od_ = 0, do_ = 0;
    std::vector<Currency> strona_, przeniesienie_, rok_;
    const std::function<void(const QString&)>* out_ = nullptr;
    std::vector<QString> bufor_;
    std::vector<QString> glowaPelna_, glowaKrotka_;
    std::vector<QString> przeniesienieTeksty_;
    int nrStrony_ = 1, wypisanych_ = 0, pozycji_ = 0;
};

} // namespace

int WierszyNaStronie(const OpcjeDrukowania& o)
{
    const int naCal = o.CVertDensity == 1 ? 8 : 6;
    return std::max(10, int(wysokoscPapieru(o.CPaperSize) * naCal) - o.EGorny - o.EDolny);
}

LinieSzerokie LinieTabeli(TabelaRaportu tabela, const QVariantList& ustawienia, QMap<QString, int> szerokosci)
{
    auto t = std::make_shared<TabelaRaportu>(std::move(tabela));
    auto uklad = std::make_shared<Uklad>(*t, ustawienia, szerokosci);
    const int pas = WybranaStrona(ustawienia.value(UwStronaWybrana).toString()).pas;
    LinieSzerokie l;
    const OpcjeDrukowania& o = uklad->opcje();
    l.szerokosc = o.ELewy + uklad->szerokosc() + o.EPrawy;
    l.wypisz = [t, uklad, pas](int znakow, const std::function<void(const QString&)>& linia) {
        const OpcjeDrukowania& o = uklad->opcje();
        const QString margines(o.ELewy, u' ');
        const int w = uklad->szerokosc();
        // The band's text: the paper's width less both margins.
        const int pasZnakow = znakow <= 0 || o.ELewy + w + o.EPrawy <= znakow
                                  ? w
                                  : std::max(1, znakow - o.ELewy - o.EPrawy);
        int pierwszy = 0, ostatni = (w + pasZnakow - 1) / pasZnakow - 1;
        if (pas >= 0)
            pierwszy = ostatni = pas;
        // A band of the width after another, each after a form feed; "3/a"
        // the first band of page 3 alone.
        for (int b = pierwszy; b <= ostatni && b * pasZnakow < w; ++b) {
            if (b > pierwszy)
                linia(QStringLiteral("\f"));
            uklad->wypisz([&](const QString& l) {
                if (l == QLatin1String("\f") || l.isEmpty())
                    return linia(l);
                const QString c = pasZnakow < w ? l.mid(b * pasZnakow, pasZnakow) : l;
                linia(margines.isEmpty() || c.isEmpty() ? c : margines + c);
            });
        }
    };
    return l;
}

QString TekstTabeli(const TabelaRaportu& tabela, const QVariantList& ustawienia, const QMap<QString, int>& szerokosci)
{
    QString tekst;
    LinieTabeli(tabela, ustawienia, szerokosci).wypisz(0, [&tekst](const QString& l) { tekst += l + u'\n'; });
    return tekst;
}

void DodajRaportTabeli(const QString& nazwa, const QString& podpis, UkladTabeli uklad, bool naEdycji,
                       const std::vector<KolumnaTabeli>& kolumny)
{
    const auto polaczenie = [naEdycji]() -> qx::db::Connection& {
        return naEdycji ? DataM->EditConnection.Physical() : DataM->BrowseConnection.Physical();
    };
    ReportDefinition r;
    r.name = nazwa;
    r.caption = podpis;
    r.sheet = [uklad, polaczenie](QPagedPaintDevice& d, int, const QVariantList& p, const QVariantList& s) {
        return DataM && DrukujArkusz(d, uklad(polaczenie(), p), s);
    };
    r.sheetText = [uklad, polaczenie](int, const QVariantList& p, const QVariantList& s) {
        return DataM ? TekstTabeli(uklad(polaczenie(), p), s) : QString();
    };
    r.lines = [uklad, polaczenie, nazwa](int, const QVariantList& p, const QVariantList& s) {
        if (!DataM)
            return LinieSzerokie{};
        return LinieTabeli(uklad(polaczenie(), p), s,
                           SzerokosciRaportu(polaczenie(), AktualnyUzytkownik.Id, nazwa, s.value(UwDrukarka).toString()));
    };
    for (const KolumnaTabeli& k : kolumny)
        r.columns << ReportColumn{k.nazwa, k.naglowek.join(u' ').simplified()};
    Reports().add(std::move(r));
}

} // namespace qx
