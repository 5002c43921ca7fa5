// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/table_sheet.h"
#include "core/common/formatter.h"
#include "reports/print_settings.h"
#include "reports/report_output.h"
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>

namespace qx {

namespace {

// The sizes a sheet's font is tried at, largest first; upright only while
// the font stays readable.
constexpr double kPunktyArkusza = 8;
constexpr double kNajmniejPunktowArkusza = 3;
constexpr double kNajmniejPunktowPionowo = 7;
constexpr double kKrokPunktow = 0.25;
// Texts are measured once at this size; widths grow with the size.
constexpr double kPunktyMiary = 10;
// An ordinary word wider than this many "M" may be broken in a narrow
// column, and one up to the second many is kept whole in a comfortable one.
constexpr int kSlowoNieLamane = 6;
constexpr int kSlowoWygodne = 14;
// A wrapped column is comfortable this many "M" wide, or its longest text
// in a few lines (up to the second many "M"), or at its text's width; the
// font is made smaller for that down to this size first.
constexpr double kWygodnaKolumna = 9;
constexpr double kLiniiWygodnie = 3;
constexpr double kNajszerszaWygodna = 30;
constexpr double kNajmniejPunktowWygodnie = 5;
// The headings are set smaller than the cells.
constexpr double kSkalaNaglowka = 0.85;
// What a text measured may take more at another size.
constexpr double kZapas = 1.02;

QFont czcionkaArkusza(double punkty, bool pogrubiona = false)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    return f;
}

bool wCalosci(const KolumnaTabeli& k)
{
    return k.kwota || k.doPrawej || k.wCalosci;
}

QString naglowekArkusza(const KolumnaTabeli& k)
{
    return k.opis.isEmpty() ? k.naglowek.join(u' ').simplified() : k.opis;
}

// The lines of a text in a width: words kept whole while they fit, a word
// wider than the width broken (after a hyphen where one fits; never a
// number, an amount or a date). Each word is measured once.
QStringList zawin(const QString& tekst, const QFontMetricsF& fm, double szerokosc)
{
    QStringList linie;
    const double spacja = fm.horizontalAdvance(u' ');
    for (const QString& akapit : tekst.split(u'\n')) {
        QString biezaca;
        double w = 0;
        for (QString slowo : SlowaKomorki(akapit)) {
            double ws = fm.horizontalAdvance(slowo);
            if (!biezaca.isEmpty() && w + spacja + ws <= szerokosc) {
                biezaca += u' ' + slowo;
                w += spacja + ws;
                continue;
            }
            if (!biezaca.isEmpty())
                linie << biezaca;
            while (ws > szerokosc && slowo.size() > 1 && !SlowoWCalosci(slowo)) {
                qsizetype n = 1;
                while (n + 1 < slowo.size() && fm.horizontalAdvance(slowo.left(n + 1)) <= szerokosc)
                    ++n;
                const qsizetype lacznik = slowo.left(n).lastIndexOf(u'-');
                if (lacznik > 0)
                    n = lacznik + 1;
                linie << slowo.left(n);
                slowo = slowo.mid(n);
                ws = fm.horizontalAdvance(slowo);
            }
            biezaca = slowo;
            w = ws;
        }
        linie << biezaca;
    }
    return linie;
}

// A column's texts at the measuring size, and the widest of each kind, so
// the least width is measured again at the size chosen (small sizes do not
// scale exactly).
struct Miara {
    double calosc = 0;     // the widest text never broken
    double slowo = 0;      // the widest word of a wrapped text, capped
    double slowoCale = 0;  // the widest word of a wrapped text, capped higher
    double pelny = 0;      // the widest text of a wrapped column on one line
    double naglowek = 0;   // the widest word of the heading
    QString tekstCalosci, tekstCalosciPogrubiony, slowoNaglowka;
    double caloscPogrubiona = 0;
};

class Arkusz {
public:
    Arkusz(QPagedPaintDevice& device, const TabelaRaportu& t, const QVariantList& s)
        : d_(device), t_(t), o_(OpcjeZUstawien(s))
    {
        idx_ = KolumnyWidoczneTabeli(t_, o_, s.value(UwNazwaRaportu).toString());
        for (size_t j = 0; j < idx_.size(); ++j) {
            if (kolumna(j).kwota) {
                if (pierwszaKwota_ < 0)
                    pierwszaKwota_ = int(j);
                kwoty_.push_back(j);
            }
        }
        // The year before the period, one per amount column, hidden ones too.
        size_t kw = 0;
        for (size_t i = 0; i < t_.kolumny.size(); ++i) {
            if (!t_.kolumny[i].kwota)
                continue;
            if (std::find(idx_.begin(), idx_.end(), i) != idx_.end())
                przed_.push_back(kw < t_.przedOkresem.size() ? t_.przedOkresem[kw] : Currency());
            ++kw;
        }
    }

    bool drukuj(UkladArkusza* wynik)
    {
        d_.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        zmierz();
        wybierzUklad();
        if (!p_.begin(&d_))
            return false;
        const QRectF obszar = d_.pageLayout().paintRectPixels(d_.logicalDpiX());
        wysokosc_ = obszar.height();
        szerokoscStrony_ = obszar.width();
        const QFontMetricsF tekst(CzcionkaTekstuRaportu(), &d_);
        lewy_ = o_.ELewy * tekst.horizontalAdvance(u'M');
        gora_ = o_.EGorny * tekst.lineSpacing();
        dol_ = wysokosc_ - o_.EDolny * tekst.lineSpacing() - QFontMetricsF(czcionkaStopki_, &d_).lineSpacing() * 1.5;
        p_.setPen(QPen(Qt::black, d_.logicalDpiX() * 0.4 / 72));
        nowaStrona(true);
        std::vector<Currency> strona(kwoty_.size()), przeniesienie = przed_, razem(kwoty_.size());
        const double stopka = t_.sumyKsiegi ? 3 * wysokoscSumy() : 0;
        int wierszyStrony = 0;
        const auto zamknijStrone = [&] {
            if (t_.sumyKsiegi) {
                std::vector<Currency> narastajaco = przeniesienie;
                for (size_t i = 0; i < narastajaco.size(); ++i)
                    narastajaco[i] += strona[i];
                wierszSumy(QString::fromUtf16(PodsumowanieStrony), strona, true);
                wierszSumy(QString::fromUtf16(PrzeniesienieZPoprzedniejStrony), przeniesienie, true);
                wierszSumy(QString::fromUtf16(RazemOdPoczatkuRoku), narastajaco, true);
                przeniesienie = narastajaco;
            }
            std::fill(strona.begin(), strona.end(), Currency());
            wierszyStrony = 0;
        };
        if (t_.wiersze) {
            t_.wiersze([&](const WierszTabeli& w) {
                std::vector<QStringList> linie = linieWiersza(w);
                double h = wysokoscWiersza(linie);
                if (y_ + h + stopka > dol_ && wierszyStrony > 0) {
                    zamknijStrone();
                    nastepnaStrona();
                }
                // A row taller than a page keeps what fits.
                const double miejsce = dol_ - stopka - y_;
                if (h > miejsce) {
                    const int ile = std::max(1, int((miejsce - 2 * pion_) / krok_));
                    for (QStringList& l : linie)
                        l = l.mid(0, ile);
                    h = wysokoscWiersza(linie);
                }
                rysujWiersz(linie, h, false);
                for (size_t i = 0; i < kwoty_.size(); ++i) {
                    const size_t c = idx_[kwoty_[i]];
                    if (c < w.size() && !w[c].isNull()) {
                        const Currency k = Currency::fromRaw(w[c].toLongLong());
                        strona[i] += k;
                        razem[i] += k;
                    }
                }
                ++wierszyStrony;
            });
        }
        if (t_.sumyKsiegi) {
            zamknijStrone();
        } else {
            if (pierwszaKwota_ >= 0) {
                wierszSumy(QStringLiteral("Razem"), razem, false);
                if (t_.narastajaco && !t_.przedOkresem.empty()) {
                    std::vector<Currency> rok = razem;
                    for (size_t i = 0; i < rok.size(); ++i)
                        rok[i] += przed_[i];
                    wierszSumy(QStringLiteral("Od początku roku"), rok, false);
                }
            }
            for (const WierszTabeli& w : t_.sumy) {
                const std::vector<QStringList> linie = linieWiersza(w);
                const double h = wysokoscWiersza(linie);
                miejsceNa(h);
                rysujWiersz(linie, h, true);
            }
        }
        if (!t_.stopka.isEmpty()) {
            p_.setFont(czcionkaNaglowka_);
            const QFontMetricsF fm(czcionkaNaglowka_, &d_);
            y_ += fm.lineSpacing() * 0.5;
            for (const QString& l : t_.stopka) {
                if (y_ + fm.lineSpacing() > dol_)
                    nastepnaStrona();
                p_.drawText(QPointF(lewy_, y_ + fm.ascent()), l);
                y_ += fm.lineSpacing();
            }
        }
        numerStrony();
        const bool ok = p_.end();
        if (wynik) {
            wynik->poziomo = d_.pageLayout().orientation() == QPageLayout::Landscape;
            wynik->punkty = punkty_;
            wynik->czcionka = czcionka_;
            wynik->stron = strona_;
            wynik->szerokoscStrony = szerokoscStrony_;
            wynik->lewy = lewy_;
            wynik->szerokosci = w_;
            wynik->kolumny = idx_;
            wynik->margines = poziom_;
        }
        return ok;
    }

private:
    const KolumnaTabeli& kolumna(size_t j) const { return t_.kolumny[idx_[j]]; }

    QString tekst(size_t j, const WierszTabeli& w) const
    {
        const size_t c = idx_[j];
        return c < w.size() ? TekstKomorki(kolumna(j), w[c]) : QString();
    }

    // Every text measured once at the measuring size.
    void zmierz()
    {
        const QFontMetricsF fm(czcionkaArkusza(kPunktyMiary), &d_);
        const QFontMetricsF pogrubiona(czcionkaArkusza(kPunktyMiary, true), &d_);
        const QFontMetricsF glowa(czcionkaArkusza(kPunktyMiary * kSkalaNaglowka, true), &d_);
        const double limitSlowa = fm.horizontalAdvance(QString(kSlowoNieLamane, u'M'));
        const double limitWygodny = fm.horizontalAdvance(QString(kSlowoWygodne, u'M'));
        miary_.assign(idx_.size(), Miara());
        const auto calosc = [](Miara& m, const QString& t, double w) {
            if (w > m.calosc) {
                m.calosc = w;
                m.tekstCalosci = t;
            }
        };
        const auto slowa = [&](const QString& t, Miara& m, bool naglowek) {
            for (const QString& s : SlowaKomorki(t)) {
                if (naglowek) {
                    const double w = glowa.horizontalAdvance(s);
                    if (w > m.naglowek) {
                        m.naglowek = w;
                        m.slowoNaglowka = s;
                    }
                    continue;
                }
                const double w = fm.horizontalAdvance(s);
                if (SlowoWCalosci(s)) {
                    calosc(m, s, w);
                } else {
                    m.slowoCale = std::max(m.slowoCale, std::min(w, limitWygodny));
                    m.slowo = std::max(m.slowo, std::min(w, limitSlowa));
                }
            }
        };
        const auto komorka = [&](size_t j, const QString& t) {
            if (t.isEmpty())
                return;
            Miara& m = miary_[j];
            if (wCalosci(kolumna(j))) {
                calosc(m, t, fm.horizontalAdvance(t));
                return;
            }
            for (const QString& l : t.split(u'\n'))
                m.pelny = std::max(m.pelny, fm.horizontalAdvance(l));
            slowa(t, m, false);
        };
        const auto pogrubiony = [&](size_t j, const QString& t) {
            Miara& m = miary_[j];
            const double w = pogrubiona.horizontalAdvance(t);
            if (w > m.caloscPogrubiona) {
                m.caloscPogrubiona = w;
                m.tekstCalosciPogrubiony = t;
            }
        };
        for (size_t j = 0; j < idx_.size(); ++j) {
            slowa(naglowekArkusza(kolumna(j)), miary_[j], true);
            pogrubiony(j, kolumna(j).numer);
        }
        // The sums may grow to the sum of every amount and the year before.
        std::vector<Currency> granica(kwoty_.size());
        for (size_t i = 0; i < kwoty_.size(); ++i)
            granica[i] = przed_[i].abs();
        if (t_.wiersze) {
            t_.wiersze([&](const WierszTabeli& w) {
                for (size_t j = 0; j < idx_.size(); ++j)
                    komorka(j, tekst(j, w));
                for (size_t i = 0; i < kwoty_.size(); ++i) {
                    const size_t c = idx_[kwoty_[i]];
                    if (c < w.size() && !w[c].isNull())
                        granica[i] += Currency::fromRaw(w[c].toLongLong()).abs();
                }
            });
        }
        for (size_t i = 0; i < kwoty_.size(); ++i)
            pogrubiony(kwoty_[i], u'-' + FormatujKwote(granica[i]));
        for (const WierszTabeli& w : t_.sumy)
            for (size_t j = 0; j < idx_.size(); ++j) {
                const QString s = tekst(j, w);
                if (!s.isEmpty())
                    pogrubiony(j, s);
            }
        // The label of the sums stands in the columns before the first amount.
        etykiety_.clear();
        if (t_.sumyKsiegi)
            for (const char16_t* e : {PodsumowanieStrony, PrzeniesienieZPoprzedniejStrony, RazemOdPoczatkuRoku})
                etykiety_ << QString::fromUtf16(e);
        else
            etykiety_ << QStringLiteral("Od początku roku");
        szerokoscEtykiety_ = 0;
        for (const QString& e : etykiety_)
            szerokoscEtykiety_ = std::max(szerokoscEtykiety_, pogrubiona.horizontalAdvance(e));
    }

    double minimum(size_t j, double skala) const
    {
        const Miara& m = miary_[j];
        const double w = wCalosci(kolumna(j)) ? m.calosc : std::max(m.calosc, m.slowo);
        return std::max({w, m.naglowek, m.caloscPogrubiona}) * skala * kZapas + 2 * poziomDla(skala);
    }

    // The least width at the size chosen, its widest texts measured again.
    double minimumDokladne(size_t j) const
    {
        const Miara& m = miary_[j];
        const QFontMetricsF fm(czcionka_, &d_), pogrubiona(pogrubiona_, &d_), glowa(glowa_, &d_);
        const double skala = punkty_ / kPunktyMiary;
        double w = std::max({fm.horizontalAdvance(m.tekstCalosci), pogrubiona.horizontalAdvance(m.tekstCalosciPogrubiony),
                             glowa.horizontalAdvance(m.slowoNaglowka)});
        if (!wCalosci(kolumna(j)))
            w = std::max(w, m.slowo * skala);
        return w * kZapas + 2 * poziom_;
    }

    double zadana(size_t j, double skala) const
    {
        const Miara& m = miary_[j];
        if (wCalosci(kolumna(j)))
            return minimum(j, skala);
        return std::max(minimum(j, skala), m.pelny * skala * kZapas + 2 * poziomDla(skala));
    }

    // A wrapped column as wide as reads well, at most its text's width.
    double wygodna(size_t j, double skala) const
    {
        if (wCalosci(kolumna(j)))
            return minimum(j, skala);
        // A long text takes at most a few lines.
        const double wygodnie =
            std::max({miary_[j].slowoCale * kZapas, mM_ * kWygodnaKolumna,
                      std::min(miary_[j].pelny / kLiniiWygodnie, mM_ * kNajszerszaWygodna)}) * skala;
        return std::max(minimum(j, skala), std::min(zadana(j, skala), wygodnie));
    }

    // A cell's inner margin at the scale: a fifth of an "M" of the measure.
    double poziomDla(double skala) const { return mM_ * 0.25 * skala; }

    double szerokoscPapieru(QPageLayout::Orientation o)
    {
        d_.setPageOrientation(o);
        const QFontMetricsF tekst(CzcionkaTekstuRaportu(), &d_);
        return d_.pageLayout().paintRectPixels(d_.logicalDpiX()).width() - (o_.ELewy + o_.EPrawy) * tekst.horizontalAdvance(u'M');
    }

    // The largest size from od down to do at which the columns fit the
    // width, each as wide as szerokoscKolumny says; 0 none.
    template <typename F>
    double najwiekszaCzcionka(double szerokosc, double od, double do_, F szerokoscKolumny) const
    {
        for (double pkt = od; pkt >= do_ - 1e-9; pkt -= kKrokPunktow) {
            const double skala = pkt / kPunktyMiary;
            double suma = 0, etykieta = 0;
            for (size_t j = 0; j < idx_.size(); ++j) {
                const double w = szerokoscKolumny(j, skala);
                suma += w;
                // The sums' label in the columns before the first amount.
                if (int(j) < pierwszaKwota_)
                    etykieta += w;
            }
            const double brak =
                pierwszaKwota_ > 0 ? std::max(0.0, szerokoscEtykiety_ * skala * kZapas + 2 * poziomDla(skala) - etykieta) : 0;
            if (suma + brak <= szerokosc)
                return pkt;
        }
        return 0;
    }

    // The largest size at which the columns are comfortable, else at which
    // their least widths fit; 0 none.
    double najwiekszaCzcionka(double szerokosc, double od, double do_) const
    {
        const double p = najwiekszaCzcionka(szerokosc, od, std::max(do_, kNajmniejPunktowWygodnie),
                                            [this](size_t j, double skala) { return wygodna(j, skala); });
        if (p > 0)
            return p;
        return najwiekszaCzcionka(szerokosc, od, do_, [this](size_t j, double skala) { return minimum(j, skala); });
    }

    // The least widths at the size chosen, the sums' label's room taken from
    // the last column before the first amount; their sum.
    double najmniejszeSzerokosci()
    {
        przygotujCzcionki();
        poziom_ = poziomDla(punkty_ / kPunktyMiary);
        w_.assign(idx_.size(), 0);
        double suma = 0;
        for (size_t j = 0; j < idx_.size(); ++j)
            suma += (w_[j] = minimumDokladne(j));
        // A group's heading has its longest word (to a hyphen) over its
        // columns; what is missing goes to its first wrapped column.
        const QFontMetricsF glowa(glowa_, &d_);
        for (size_t j = 0; j < idx_.size();) {
            const QString& g = kolumna(j).grupa;
            size_t k = j + 1;
            while (k < idx_.size() && !g.isEmpty() && kolumna(k).grupa == g)
                ++k;
            if (!g.isEmpty()) {
                double slowo = 0, zajete = 0;
                for (const QString& s : SlowaKomorki(g))
                    for (const QString& c : s.split(u'-'))
                        slowo = std::max(slowo, glowa.horizontalAdvance(c + u'-'));
                for (size_t i = j; i < k; ++i)
                    zajete += w_[i];
                const double brak = slowo * kZapas + 2 * poziom_ - zajete;
                if (brak > 0) {
                    size_t gdzie = k - 1;
                    for (size_t i = j; i < k; ++i)
                        if (!wCalosci(kolumna(i))) {
                            gdzie = i;
                            break;
                        }
                    w_[gdzie] += brak;
                    suma += brak;
                }
            }
            j = k;
        }
        if (pierwszaKwota_ > 0) {
            const QFontMetricsF pogrubiona(pogrubiona_, &d_);
            double etykieta = 0, potrzeba = 0;
            for (int j = 0; j < pierwszaKwota_; ++j)
                etykieta += w_[size_t(j)];
            for (const QString& e : etykiety_)
                potrzeba = std::max(potrzeba, pogrubiona.horizontalAdvance(e) * kZapas + 2 * poziom_);
            if (potrzeba > etykieta) {
                w_[size_t(pierwszaKwota_ - 1)] += potrzeba - etykieta;
                suma += potrzeba - etykieta;
            }
        }
        return suma;
    }

    void wybierzUklad()
    {
        mM_ = QFontMetricsF(czcionkaArkusza(kPunktyMiary), &d_).horizontalAdvance(u'M');
        double szerokosc = 0;
        punkty_ = 0;
        if (!t_.poziomo) {
            szerokosc = szerokoscPapieru(QPageLayout::Portrait);
            punkty_ = najwiekszaCzcionka(szerokosc, kPunktyArkusza, kNajmniejPunktowPionowo);
        }
        if (punkty_ < kNajmniejPunktowPionowo) {
            szerokosc = szerokoscPapieru(QPageLayout::Landscape);
            punkty_ = najwiekszaCzcionka(szerokosc, kPunktyArkusza, kNajmniejPunktowArkusza);
        }
        // Nothing fits at the least size: the least size, the columns cut
        // down in proportion.
        if (punkty_ <= 0)
            punkty_ = kNajmniejPunktowArkusza;
        double suma = najmniejszeSzerokosci();
        // Measured again at the size, the widest texts may not fit after all.
        while (suma > szerokosc && punkty_ > kNajmniejPunktowArkusza + 1e-9) {
            punkty_ -= kKrokPunktow;
            suma = najmniejszeSzerokosci();
        }
        if (suma > szerokosc && suma > 0) {
            for (double& w : w_)
                w *= szerokosc / suma;
            return;
        }
        // The room left goes to the wrapped columns, first up to a
        // comfortable width, then up to their texts.
        const double skala = punkty_ / kPunktyMiary;
        double zapas = szerokosc - suma;
        for (int etap = 0; etap < 2; ++etap) {
            for (int runda = 0; runda < 4 && zapas > 0.5; ++runda) {
                const auto cel = [&](size_t j) { return etap == 0 ? wygodna(j, skala) : zadana(j, skala); };
                double potrzeba = 0;
                for (size_t j = 0; j < idx_.size(); ++j)
                    potrzeba += std::max(0.0, cel(j) - w_[j]);
                if (potrzeba <= 0)
                    break;
                const double czesc = std::min(1.0, zapas / potrzeba);
                double dane = 0;
                for (size_t j = 0; j < idx_.size(); ++j) {
                    const double d = std::max(0.0, cel(j) - w_[j]) * czesc;
                    w_[j] += d;
                    dane += d;
                }
                zapas -= dane;
            }
        }
    }

    void przygotujCzcionki()
    {
        czcionka_ = czcionkaArkusza(punkty_);
        pogrubiona_ = czcionkaArkusza(punkty_, true);
        glowa_ = czcionkaArkusza(punkty_ * kSkalaNaglowka, true);
        numery_ = czcionkaArkusza(o_.CNumbers == 2 ? punkty_ * 0.8 : punkty_, o_.CNumbers == 3);
        czcionkaTytulu_ = czcionkaArkusza(std::max(punkty_ + 3, 10.0), true);
        czcionkaNaglowka_ = czcionkaArkusza(std::max(punkty_ + 1, 8.0));
        czcionkaStopki_ = czcionkaArkusza(std::max(punkty_, 7.0));
        const QFontMetricsF fm(czcionka_, &d_);
        krok_ = fm.lineSpacing();
        wznios_ = fm.ascent();
        pion_ = krok_ * 0.2;
    }

    double wysokoscWiersza(const std::vector<QStringList>& linie) const
    {
        qsizetype n = 1;
        for (const QStringList& l : linie)
            n = std::max(n, l.size());
        return double(n) * krok_ + 2 * pion_;
    }

    double wysokoscSumy() const { return krok_ + 2 * pion_; }

    std::vector<QStringList> linieWiersza(const WierszTabeli& w) const
    {
        const QFontMetricsF fm(czcionka_, &d_);
        std::vector<QStringList> linie(idx_.size());
        for (size_t j = 0; j < idx_.size(); ++j) {
            const QString s = tekst(j, w);
            linie[j] = wCalosci(kolumna(j)) ? QStringList{s} : zawin(s, fm, w_[j] - 2 * poziom_);
        }
        return linie;
    }

    double x(size_t j) const
    {
        double x = lewy_;
        for (size_t i = 0; i < j; ++i)
            x += w_[i];
        return x;
    }

    void linia(const QString& s, const QRectF& komorka, double y, bool prawo, const QFontMetricsF& fm)
    {
        const double szer = fm.horizontalAdvance(s);
        const double lx = prawo ? komorka.right() - poziom_ - szer : komorka.left() + poziom_;
        p_.drawText(QPointF(lx, y), s);
    }

    void rysujWiersz(const std::vector<QStringList>& linie, double h, bool pogrubiony)
    {
        p_.setFont(pogrubiony ? pogrubiona_ : czcionka_);
        const QFontMetricsF fm(p_.font(), &d_);
        for (size_t j = 0; j < idx_.size(); ++j) {
            const QRectF komorka(x(j), y_, w_[j], h);
            p_.drawRect(komorka);
            const bool prawo = kolumna(j).kwota || kolumna(j).doPrawej;
            for (qsizetype i = 0; i < linie[j].size(); ++i)
                linia(linie[j][i], komorka, y_ + pion_ + wznios_ + double(i) * krok_, prawo, fm);
        }
        y_ += h;
    }

    void wierszSumy(const QString& etykieta, const std::vector<Currency>& kwoty, bool ksiega)
    {
        const double h = wysokoscSumy();
        if (!ksiega)
            miejsceNa(h);
        p_.setFont(pogrubiona_);
        const QFontMetricsF fm(pogrubiona_, &d_);
        const double etykietaDo = pierwszaKwota_ > 0 ? x(size_t(pierwszaKwota_)) : lewy_;
        if (pierwszaKwota_ > 0) {
            const QRectF e(lewy_, y_, etykietaDo - lewy_, h);
            p_.drawRect(e);
            linia(etykieta, e, y_ + pion_ + wznios_, false, fm);
        }
        size_t k = 0;
        for (size_t j = size_t(std::max(0, pierwszaKwota_)); j < idx_.size(); ++j) {
            const QRectF komorka(x(j), y_, w_[j], h);
            p_.drawRect(komorka);
            if (kolumna(j).kwota)
                linia(FormatujKwote(kwoty[k++]), komorka, y_ + pion_ + wznios_, true, fm);
        }
        y_ += h;
    }

    void miejsceNa(double h)
    {
        if (y_ + h > dol_)
            nastepnaStrona();
    }

    void numerStrony()
    {
        p_.setFont(czcionkaStopki_);
        const QFontMetricsF fm(czcionkaStopki_, &d_);
        const QString s = QStringLiteral("Strona ") + QString::number(strona_);
        p_.drawText(QPointF(szerokoscStrony_ - fm.horizontalAdvance(s), wysokosc_ - fm.descent()), s);
    }

    void nastepnaStrona()
    {
        numerStrony();
        d_.newPage();
        nowaStrona(false);
    }

    // The title and the header block on the first page, the title alone on
    // the next ones, then the table's head.
    void nowaStrona(bool pierwsza)
    {
        ++strona_;
        y_ = gora_;
        const double szer = szerokoscStrony_ - lewy_;
        const auto blok = [&](const QString& s, const QFont& f, int wyrownanie) {
            p_.setFont(f);
            const QRectF r(lewy_, y_, szer, wysokosc_);
            const QRectF zajete = p_.boundingRect(r, wyrownanie | Qt::TextWordWrap, s);
            p_.drawText(r, wyrownanie | Qt::TextWordWrap, s);
            y_ += zajete.height();
        };
        if (pierwsza) {
            if (!t_.tytul.isEmpty())
                blok(t_.tytul, czcionkaTytulu_, Qt::AlignHCenter);
            y_ += QFontMetricsF(czcionkaNaglowka_, &d_).lineSpacing() * 0.6;
            for (const QString& l : t_.naglowek)
                blok(l.isEmpty() ? QStringLiteral(" ") : l, czcionkaNaglowka_, Qt::AlignLeft);
        } else if (!t_.tytul.isEmpty()) {
            blok(t_.tytul, pogrubiona_, Qt::AlignLeft);
        }
        y_ += krok_ * 0.6;
        glowaTabeli();
    }

    void glowaTabeli()
    {
        const QFontMetricsF fm(glowa_, &d_);
        const double krok = fm.lineSpacing();
        // The groups: neighbouring columns of one group share a cell over
        // their headings.
        struct Grupa {
            size_t od, ile;
            QString tekst;
        };
        std::vector<Grupa> grupy;
        for (size_t j = 0; j < idx_.size(); ++j) {
            const QString& g = kolumna(j).grupa;
            if (g.isEmpty())
                continue;
            if (!grupy.empty() && grupy.back().tekst == g && grupy.back().od + grupy.back().ile == j)
                ++grupy.back().ile;
            else
                grupy.push_back({j, 1, g});
        }
        const auto szerokoscOd = [&](size_t od, size_t ile) {
            double s = 0;
            for (size_t i = od; i < od + ile; ++i)
                s += w_[i];
            return s;
        };
        qsizetype liniiGrup = 0;
        std::vector<QStringList> tekstyGrup;
        for (const Grupa& g : grupy) {
            tekstyGrup.push_back(zawin(g.tekst, fm, szerokoscOd(g.od, g.ile) - 2 * poziom_));
            liniiGrup = std::max(liniiGrup, tekstyGrup.back().size());
        }
        std::vector<QStringList> glowy(idx_.size());
        qsizetype liniiZGrupa = 0, liniiBez = 0;
        for (size_t j = 0; j < idx_.size(); ++j) {
            glowy[j] = zawin(naglowekArkusza(kolumna(j)), fm, w_[j] - 2 * poziom_);
            if (kolumna(j).grupa.isEmpty())
                liniiBez = std::max(liniiBez, glowy[j].size());
            else
                liniiZGrupa = std::max(liniiZGrupa, glowy[j].size());
        }
        const double hGrup = grupy.empty() ? 0 : double(liniiGrup) * krok + 2 * pion_;
        const bool numery = o_.CNumbers != 0 && std::any_of(idx_.begin(), idx_.end(), [&](size_t i) {
            return !t_.kolumny[i].numer.isEmpty();
        });
        const QFontMetricsF fn(numery_, &d_);
        const double hNum = numery ? fn.lineSpacing() + 2 * pion_ : 0;
        const double hGlow = std::max(double(liniiZGrupa) * krok + 2 * pion_,
                                      double(liniiBez) * krok + 2 * pion_ - hGrup);
        p_.setFont(glowa_);
        const auto srodek = [&](const QStringList& l, const QRectF& r, const QFontMetricsF& m) {
            const double wys = double(l.size()) * m.lineSpacing();
            double y = r.top() + std::max(pion_, (r.height() - wys) / 2) + m.ascent();
            for (const QString& s : l) {
                p_.drawText(QPointF(r.left() + (r.width() - m.horizontalAdvance(s)) / 2, y), s);
                y += m.lineSpacing();
            }
        };
        for (size_t g = 0; g < grupy.size(); ++g) {
            const QRectF r(x(grupy[g].od), y_, szerokoscOd(grupy[g].od, grupy[g].ile), hGrup);
            p_.drawRect(r);
            srodek(tekstyGrup[g], r, fm);
        }
        for (size_t j = 0; j < idx_.size(); ++j) {
            const bool wGrupie = !kolumna(j).grupa.isEmpty();
            const QRectF r(x(j), wGrupie ? y_ + hGrup : y_, w_[j], wGrupie ? hGlow : hGrup + hGlow);
            p_.drawRect(r);
            srodek(glowy[j], r, fm);
        }
        y_ += hGrup + hGlow;
        if (numery) {
            p_.setFont(numery_);
            for (size_t j = 0; j < idx_.size(); ++j) {
                const QRectF r(x(j), y_, w_[j], hNum);
                p_.drawRect(r);
                srodek({kolumna(j).numer}, r, fn);
            }
            y_ += hNum;
        }
    }

    QPagedPaintDevice& d_;
    const TabelaRaportu& t_;
    OpcjeDrukowania o_;
    std::vector<size_t> idx_;
    std::vector<size_t> kwoty_;      // the shown amount columns, by position among the shown
    std::vector<Currency> przed_;    // the year before, per shown amount column
    int pierwszaKwota_ = -1;
    std::vector<Miara> miary_;
    std::vector<double> w_;
    double szerokoscEtykiety_ = 0;
    QStringList etykiety_;
    double mM_ = 0;
    double punkty_ = kPunktyArkusza;
    double poziom_ = 0, pion_ = 0, krok_ = 0, wznios_ = 0;
    double lewy_ = 0, gora_ = 0, dol_ = 0, wysokosc_ = 0, szerokoscStrony_ = 0;
    double y_ = 0;
    int strona_ = 0;
    QPainter p_;
    QFont czcionka_, pogrubiona_, glowa_, numery_, czcionkaTytulu_, czcionkaNaglowka_, czcionkaStopki_;
};

} // namespace

QFont CzcionkaArkusza(double punkty)
{
    return czcionkaArkusza(punkty);
}

QStringList SlowaKomorki(const QString& tekst)
{
    // An amount with its thousands apart is one word.
    static const QRegularExpression kwota(QStringLiteral(R"([-+]?\d{1,3}(?: \d{3})+(?:,\d+)?)"));
    QStringList slowa;
    const auto dodaj = [&slowa](QStringView s) {
        qsizetype od = -1;
        for (qsizetype i = 0; i <= s.size(); ++i) {
            const bool bialy = i == s.size() || s[i].isSpace();
            if (bialy && od >= 0) {
                slowa << s.mid(od, i - od).toString();
                od = -1;
            } else if (!bialy && od < 0) {
                od = i;
            }
        }
    };
    qsizetype od = 0;
    // Most texts hold no amount with its thousands apart.
    bool mozeKwota = false;
    for (qsizetype i = 1; i + 1 < tekst.size() && !mozeKwota; ++i)
        mozeKwota = tekst[i] == u' ' && tekst[i - 1].isDigit() && tekst[i + 1].isDigit();
    for (auto it = mozeKwota ? kwota.globalMatch(tekst) : QRegularExpressionMatchIterator(); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only a whole word: not the tail of a longer run of digits.
        const qsizetype a = m.capturedStart(), b = m.capturedEnd();
        if ((a > 0 && !tekst[a - 1].isSpace()) || (b < tekst.size() && !tekst[b].isSpace()))
            continue;
        dodaj(QStringView(tekst).mid(od, a - od));
        slowa << m.captured();
        od = b;
    }
    dodaj(QStringView(tekst).mid(od));
    return slowa;
}

bool SlowoWCalosci(const QString& s)
{
    static const QRegularExpression liczba(QStringLiteral(R"(^[-+]?\d[\d .,/:-]*$)"));
    return s.size() <= 24 && liczba.match(s).hasMatch();
}

bool DrukujArkusz(QPagedPaintDevice& device, const TabelaRaportu& tabela, const QVariantList& ustawienia,
                  UkladArkusza* uklad)
{
    return Arkusz(device, tabela, ustawienia).drukuj(uklad);
}

bool ZapiszArkuszPdf(const TabelaRaportu& tabela, const QVariantList& ustawienia, const QString& path,
                     const QString& title, UkladArkusza* uklad)
{
    bool ok = false;
    {
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QX-Pelto"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        ok = DrukujArkusz(writer, tabela, ustawienia, uklad);
    }
    return ok && QFileInfo(path).size() > 0;
}

} // namespace qx
