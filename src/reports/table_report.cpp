// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/table_report.h"
#include "core/common/formatter.h"
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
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

class Uklad {
public:
    Uklad(const TabelaRaportu& t, const QVariantList& s, const QMap<QString, int>& szerokosci)
        : t_(t), o_(OpcjeZUstawien(s))
    {
        const bool auto_ = o_.rgSzerokosciKolumn == 1;
        for (const KolumnaTabeli& k : t_.kolumny) {
            const int w = auto_ ? 0 : szerokosci.value(k.nazwa.toUpper(), 0);
            w_.push_back(w > 0 ? w : k.szerokosc);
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
        const QString wybrana = s.value(UwStronaWybrana).toString().section(u'/', 0, 0).trimmed();
        if (!wybrana.isEmpty())
            od_ = do_ = wybrana.toInt();
        int kwot = 0;
        for (const KolumnaTabeli& k : t_.kolumny)
            kwot += k.kwota ? 1 : 0;
        strona_.assign(size_t(kwot), Currency());
        przeniesienie_ = strona_;
        rok_ = t_.przedOkresem;
        rok_.resize(size_t(kwot));
    }

    int szerokosc() const { return o_.ELewy + std::max(szerokosc_, naglowekSzerokosc()); }

    void wypisz(const std::function<void(const QString&)>& linia)
    {
        out_ = &linia;
        nrStrony_ = 1;
        wypisanych_ = 0;
        std::fill(strona_.begin(), strona_.end(), Currency());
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
        const int n = 3 + (rok_.empty() || !t_.narastajaco ? 0 : 1);
        return 1 + n + (o_.CSeparateSums ? n - 1 : 0);
    }

    int linieNaglowkaTabeli(int strona) const
    {
        const int numery = o_.CNumbers != 0 ? 1 : 0;
        if (strona == 1 || o_.CTableHeaders == 3)
            return 2 + wierszeNaglowka() + numery;
        return o_.CTableHeaders == 0 ? 1 : 3;
    }

    int wierszeNaglowka() const
    {
        int n = 0;
        for (const KolumnaTabeli& k : t_.kolumny)
            n = std::max(n, int(k.naglowek.size()));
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
            const KolumnaTabeli& k = t_.kolumny[i];
            if (i >= w.size() || w[i].isNull()) {
                dopiszKomorke(l, {}, w_[i], false);
                continue;
            }
            const QVariant& v = w[i];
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
            dopiszKomorke(l, t_.kolumny[i].kwota ? QStringView(kwoty[k++]) : QStringView(), w_[i], true);
        return l;
    }

    void sumuj(const WierszTabeli& w)
    {
        size_t k = 0;
        for (size_t i = 0; i < t_.kolumny.size(); ++i) {
            if (!t_.kolumny[i].kwota)
                continue;
            if (i < w.size() && !w[i].isNull())
                strona_[k] += Currency::fromRaw(w[i].toLongLong());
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
                        l += komorka(t_.kolumny[i].naglowek.value(r), w_[i], false) + u'|';
                    linie.push_back(l);
                }
            }
            if ((pelny && o_.CNumbers != 0) || (!pelny && o_.CTableHeaders != 0)) {
                QString l = QStringLiteral("|");
                for (size_t i = 0; i < w_.size(); ++i) {
                    const QString n = t_.kolumny[i].numer;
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
        if (o_.CSums == 2 || (o_.CSums == 1 && ostatnia)) {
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
            const QString margines(o_.ELewy, u' ');
            for (const QString& l : bufor_)
                (*out_)(l.isEmpty() || margines.isEmpty() ? l : margines + l);
            ++wypisanych_;
        }
        bufor_.clear();
    }

    const TabelaRaportu& t_;
    OpcjeDrukowania o_;
    std::vector<int> w_;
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
    LinieSzerokie l;
    l.szerokosc = uklad->szerokosc();
    l.wypisz = [t, uklad](int znakow, const std::function<void(const QString&)>& linia) {
        const int w = uklad->szerokosc();
        if (znakow <= 0 || w <= znakow) {
            uklad->wypisz(linia);
            return;
        }
        // A band of the width after another, each after a form feed.
        for (int od = 0; od < w; od += znakow) {
            if (od > 0)
                linia(QStringLiteral("\f"));
            uklad->wypisz([&](const QString& l) { linia(l == QLatin1String("\f") ? l : l.mid(od, znakow)); });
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

void DokumentTabeli(QTextDocument& dokument, const TabelaRaportu& t)
{
    QTextCursor c(&dokument);
    c.insertHtml(QStringLiteral("<h3>") + t.tytul.toHtmlEscaped() + QStringLiteral("</h3>"));
    for (const QString& l : t.naglowek)
        c.insertText(l + u'\n');
    const int n = int(t.kolumny.size());
    QTextTable* tabela = c.insertTable(2, n);
    for (int i = 0; i < n; ++i) {
        tabela->cellAt(0, i).firstCursorPosition().insertText(t.kolumny[size_t(i)].naglowek.join(u' '));
        tabela->cellAt(1, i).firstCursorPosition().insertText(t.kolumny[size_t(i)].numer);
    }
    std::vector<Currency> sumy{size_t(n), Currency()};
    const auto wiersz = [&](const std::vector<QString>& pola) {
        tabela->appendRows(1);
        const int r = tabela->rows() - 1;
        for (int i = 0; i < n; ++i)
            tabela->cellAt(r, i).firstCursorPosition().insertText(pola[size_t(i)]);
    };
    if (t.wiersze) {
        t.wiersze([&](const WierszTabeli& w) {
            std::vector<QString> pola{size_t(n), QString()};
            for (int i = 0; i < n && size_t(i) < w.size(); ++i) {
                if (!t.kolumny[size_t(i)].kwota) {
                    pola[size_t(i)] = w[size_t(i)].toString();
                } else if (!w[size_t(i)].isNull()) {
                    const Currency k = Currency::fromRaw(w[size_t(i)].toLongLong());
                    sumy[size_t(i)] += k;
                    pola[size_t(i)] = FormatujKwote(k);
                }
            }
            wiersz(pola);
        });
    }
    const auto sumaWiersza = [&](const QString& etykieta, const std::vector<Currency>& przed) {
        std::vector<QString> pola{size_t(n), QString()};
        pola[0] = etykieta;
        size_t k = 0;
        for (int i = 0; i < n; ++i) {
            if (!t.kolumny[size_t(i)].kwota)
                continue;
            pola[size_t(i)] = FormatujKwote(sumy[size_t(i)] + (k < przed.size() ? przed[k] : Currency()));
            ++k;
        }
        wiersz(pola);
    };
    sumaWiersza(QStringLiteral("Razem"), {});
    if (t.narastajaco && !t.przedOkresem.empty())
        sumaWiersza(QStringLiteral("Od początku roku"), t.przedOkresem);
}

} // namespace qx
