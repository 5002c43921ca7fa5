// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_check/tree_print.h"
#include "framework/forms/formatka.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include <QHeaderView>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

namespace qx::book_ui {

namespace {

bool widoczny(const QTreeWidgetItem* w)
{
    for (const QTreeWidgetItem* p = w; p; p = p->parent())
        if (p->isHidden())
            return false;
    return true;
}

int glebokosc(const TFlyTreeView* drzewo)
{
    int g = 0;
    for (QTreeWidgetItemIterator it(const_cast<TFlyTreeView*>(drzewo)); *it; ++it)
        g = std::max(g, PoziomWezla(*it));
    return g;
}

} // namespace

void UstawOknoListy(TFFormatka& okno, const QString& nazwa, const QString& tytul, const QSize& rozmiar)
{
    okno.setObjectName(nazwa);
    okno.setWindowTitle(tytul);
    okno.Rozciagliwa = true;
    okno.resize(rozmiar);
    okno.BOK->hide();
    okno.QXLZapisz->hide();
    okno.BAnuluj->setText(QStringLiteral("Zamknij"));
    okno.LabelName->setText(QString());
}

TFlyTreeView* UtworzDrzewoListy(QWidget* rodzic, const QString& nazwa)
{
    auto* drzewo = new TFlyTreeView(rodzic);
    drzewo->setObjectName(nazwa);
    drzewo->setWordWrap(true);
    drzewo->setAllColumnsShowFocus(true);
    UstawRysowanieHtml(drzewo, true);
    return drzewo;
}

void DopiszLinieWynikow(const QString& tekst)
{
    QTextEdit* memo = Wyniki().Memo;
    DodajLinieRichEdit(memo, tekst, memo->palette().color(QPalette::WindowText), TStylCzcionki{}, 0, TNumeracja::Brak,
                       Qt::AlignLeft);
}

QString TekstKomorki(const QTreeWidgetItem* wezel, int kolumna)
{
    const QString t = wezel->text(kolumna);
    if (!t.contains(u'<'))
        return t;
    return QTextDocumentFragment::fromHtml(t).toPlainText();
}

void DopasujKolumnyDoTresci(TFlyTreeView* drzewo)
{
    constexpr int Margines = 16;
    for (int k = 0; k < drzewo->columnCount(); ++k) {
        if (drzewo->isColumnHidden(k))
            continue;
        int szerokosc = 0;
        for (const QString& l : TekstKomorki(drzewo->headerItem(), k).split(u'\n'))
            szerokosc = std::max(szerokosc, QFontMetrics(drzewo->header()->font()).horizontalAdvance(l));
        for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
            if (!widoczny(*it))
                continue;
            int w = 0;
            const QFontMetrics miara((*it)->font(k));
            for (const QString& l : TekstKomorki(*it, k).split(u'\n'))
                w = std::max(w, miara.horizontalAdvance(l));
            if (k == 0)
                w += drzewo->indentation() * (PoziomWezla(*it) + 1);
            if ((*it)->data(k, Qt::CheckStateRole).isValid())
                w += drzewo->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
            szerokosc = std::max(szerokosc, w);
        }
        // The heading as the header lays it out (its own font, padding) whole.
        drzewo->setColumnWidth(k, std::max(szerokosc + Margines, drzewo->header()->sectionSizeHint(k)));
    }
}

SzerokosciDrzewa PoliczSzerokosci(const TFlyTreeView* drzewo)
{
    SzerokosciDrzewa s;
    const QFontMetrics miara(drzewo->font());
    for (int k = 0; k < drzewo->columnCount(); ++k) {
        const int n = PoliczZnakiKolumny(miara, drzewo, k);
        s.Kolumny << n;
        s.Razem += n;
    }
    return s;
}

void DopiszWierszeDrzewa(QTextEdit* edit, const TFlyTreeView* drzewo, const SzerokosciDrzewa& s, bool kropki,
                         bool oddzielaj)
{
    const int ostatni = glebokosc(drzewo);
    const int wciecie = PoliczZnakiWSzerokosci(QFontMetrics(drzewo->font()), drzewo->indentation());
    for (QTreeWidgetItemIterator it(const_cast<TFlyTreeView*>(drzewo)); *it; ++it) {
        const QTreeWidgetItem* w = *it;
        if (!widoczny(w))
            continue;
        const int poziom = PoziomWezla(w);
        LiniaDrzewa linia;
        const int pierwsza = std::max(1, s.Kolumny.value(0) - wciecie * poziom);
        QString tekst = QString(wciecie * poziom, u' ') + TekstKomorki(w, 0).replace(u'\n', u' ');
        if (kropki && tekst.size() < s.Kolumny.value(0))
            tekst += QString(s.Kolumny.value(0) - tekst.size(), u'.');
        linia.Komorki << KomorkaLinii{tekst, -std::max(pierwsza, int(tekst.size()))};
        for (int k = 1; k < drzewo->columnCount(); ++k)
            if (s.Kolumny.value(k) > 0)
                linia.Komorki << KomorkaLinii{TekstKomorki(w, k).replace(u'\n', u' '), -s.Kolumny.value(k)};
        if (poziom < ostatni) {
            StylLiniiDrzewa styl;
            styl.Czcionka.Pogrubiona = true;
            styl.LiniePrzed = oddzielaj ? 1 : 0;
            linia.Styl = styl;
        }
        DopiszDrzewoDoRichEdit(edit, linia);
    }
}

} // namespace qx::book_ui
