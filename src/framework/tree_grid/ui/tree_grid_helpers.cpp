// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/tree_grid/tree_grid_helpers.h"

#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "framework/tree_grid/field_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace qx {
namespace {

constexpr int RolaTagu = Qt::UserRole + 101;
constexpr int RolaObrazkaStanu = Qt::UserRole + 102;
constexpr int RolaMinSzerokosci = Qt::UserRole + 103;
constexpr int RolaTylkoDoOdczytu = Qt::UserRole + 104;
const char* const WlasnoscHtml = "qxHtmlKomorek";
const char* const WlasnoscNastepnegoTagu = "qxNastepnyTag";
const char* const WlasnoscPilnowania = "qxPilnujMinimum";

// Cells take their column's alignment (kept on the header item) and, when
// the tree asks for it, draw their text as rich text.
class DelegatDrzewa : public QStyledItemDelegate {
public:
    explicit DelegatDrzewa(QTreeWidget* drzewo) : QStyledItemDelegate(drzewo), drzewo_(drzewo) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(o, index);
        if (!index.data(Qt::TextAlignmentRole).isValid()) {
            const QVariant w = drzewo_->headerItem()->data(index.column(), Qt::TextAlignmentRole);
            if (w.isValid())
                o->displayAlignment = Qt::Alignment(w.toInt());
        }
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString tekst = index.data(Qt::DisplayRole).toString();
        if (!drzewo_->property(WlasnoscHtml).toBool() || !tekst.contains(u'<')) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QTextDocument dokument;
        dokument.setDefaultFont(o.font);
        dokument.setHtml(tekst);
        const QRect pole = o.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
        p->save();
        p->translate(pole.topLeft() + QPoint(0, std::max(0, (pole.height() - int(dokument.size().height())) / 2)));
        dokument.drawContents(p, QRectF(0, 0, pole.width(), pole.height()));
        p->restore();
    }

private:
    QTreeWidget* drzewo_;
};

void zapewnijDelegata(TFlyTreeView* drzewo)
{
    if (!dynamic_cast<DelegatDrzewa*>(drzewo->itemDelegate()))
        drzewo->setItemDelegate(new DelegatDrzewa(drzewo));
    if (drzewo->property(WlasnoscPilnowania).toBool())
        return;
    drzewo->setProperty(WlasnoscPilnowania, true);
    QHeaderView* naglowek = drzewo->header();
    QObject::connect(naglowek, &QHeaderView::sectionResized, drzewo, [drzewo](int kolumna, int, int nowa) {
        const int minimum = MinimalnaSzerokoscKolumny(drzewo, kolumna);
        if (nowa < minimum && !drzewo->isColumnHidden(kolumna))
            drzewo->header()->resizeSection(kolumna, minimum);
    });
}

void ustawMinimum(TFlyTreeView* drzewo, int kolumna, int minimum)
{
    drzewo->headerItem()->setData(kolumna, RolaMinSzerokosci, minimum);
    if (drzewo->columnWidth(kolumna) < minimum)
        drzewo->setColumnWidth(kolumna, minimum);
}

void przeliczDzieci(QTreeWidgetItem* wezel, int kolumna, QString& wynik)
{
    bool zaznaczone = false;
    bool niezaznaczone = false;
    wynik.clear();
    for (int i = 0; i < wezel->childCount(); ++i) {
        QTreeWidgetItem* dziecko = wezel->child(i);
        if (dziecko->childCount() > 0) {
            QString podwynik;
            przeliczDzieci(dziecko, kolumna, podwynik);
            dziecko->setText(kolumna, podwynik);
        }
        switch (StanKomorki(dziecko->text(kolumna))) {
        case StanZaznaczenia::Mieszany:
            wezel->setText(kolumna, QStringLiteral("2"));
            wynik = QStringLiteral("2");
            return;
        case StanZaznaczenia::Zaznaczony:
            zaznaczone = true;
            break;
        case StanZaznaczenia::Niezaznaczony:
            niezaznaczone = true;
            break;
        case StanZaznaczenia::Inny:
            break;
        }
        if (zaznaczone && niezaznaczone) {
            wezel->setText(kolumna, QStringLiteral("2"));
            wynik = QStringLiteral("2");
            return;
        }
    }
    if (zaznaczone || niezaznaczone) {
        wynik = zaznaczone ? QStringLiteral("1") : QStringLiteral("0");
        wezel->setText(kolumna, wynik);
    }
}

void zwinPoddrzewo(QTreeWidgetItem* wezel)
{
    for (int i = 0; i < wezel->childCount(); ++i)
        zwinPoddrzewo(wezel->child(i));
    wezel->setExpanded(false);
}

void rozwijaj(TFlyTreeView* drzewo, int poziom, QTreeWidgetItem* wezel)
{
    const int ile = wezel ? wezel->childCount() : drzewo->topLevelItemCount();
    for (int i = 0; i < ile; ++i) {
        QTreeWidgetItem* dziecko = wezel ? wezel->child(i) : drzewo->topLevelItem(i);
        if (poziom == -1 || PoziomWezla(dziecko) < poziom) {
            dziecko->setExpanded(true);
            rozwijaj(drzewo, poziom, dziecko);
        } else {
            zwinPoddrzewo(dziecko);
        }
    }
}

} // namespace

Qt::Alignment WyrownanieQt(WyrownanieKolumny w)
{
    switch (w) {
    case WyrownanieKolumny::Prawo:
        return Qt::AlignRight | Qt::AlignVCenter;
    case WyrownanieKolumny::Srodek:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case WyrownanieKolumny::Lewo:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

DaneWierszaDrzewa* DaneWiersza(QTreeWidgetItem* wezel)
{
    TFlyTreeNode* n = TFlyTreeView::Node(wezel);
    return n ? dynamic_cast<DaneWierszaDrzewa*>(n->Data()) : nullptr;
}

int TagWezla(const QTreeWidgetItem* wezel)
{
    return wezel->data(0, RolaTagu).toInt();
}

void UstawTagWezla(QTreeWidgetItem* wezel, int tag)
{
    wezel->setData(0, RolaTagu, tag);
}

void WyczyscDrzewoTagowane(TFlyTreeView* drzewo)
{
    drzewo->clear();
    drzewo->setProperty(WlasnoscNastepnegoTagu, 0);
}

TFlyTreeNode* DodajWezelTagowany(TFlyTreeView* drzewo, TFlyTreeNode* rodzic, const QString& tekst)
{
    const int tag = drzewo->property(WlasnoscNastepnegoTagu).toInt();
    TFlyTreeNode* w = drzewo->AddChild(rodzic, tekst);
    UstawTagWezla(w, tag);
    drzewo->setProperty(WlasnoscNastepnegoTagu, tag + 1);
    return w;
}

TFlyTreeNode* WezelWgTagu(TFlyTreeView* drzewo, int tag)
{
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
        if (TagWezla(*it) == tag)
            return TFlyTreeView::Node(*it);
    }
    return nullptr;
}

void UstawIndeksObrazkaStanu(QTreeWidgetItem* wezel, int indeks)
{
    wezel->setData(0, RolaObrazkaStanu, indeks);
}

QList<QTreeWidgetItem*> WyswietloneWiersze(const TFlyTreeView* drzewo)
{
    QList<QTreeWidgetItem*> wynik;
    std::function<void(QTreeWidgetItem*)> dodaj = [&](QTreeWidgetItem* w) {
        if (w->isHidden())
            return;
        wynik.append(w);
        if (w->isExpanded()) {
            for (int i = 0; i < w->childCount(); ++i)
                dodaj(w->child(i));
        }
    };
    for (int i = 0; i < drzewo->topLevelItemCount(); ++i)
        dodaj(drzewo->topLevelItem(i));
    return wynik;
}

int IndeksObrazkaStanu(const QTreeWidgetItem* wezel)
{
    const QVariant v = wezel->data(0, RolaObrazkaStanu);
    return v.isValid() ? v.toInt() : -1;
}

int PoziomWezla(const QTreeWidgetItem* wezel)
{
    int poziom = 0;
    for (const QTreeWidgetItem* p = wezel->parent(); p; p = p->parent())
        ++poziom;
    return poziom;
}

void UtworzKolumnyDrzewa(TFlyTreeView* drzewo, const QList<PodpisKolumny>& podpisy,
                         const std::optional<QList<int>>& szerokosci, int dodatkowa)
{
    zapewnijDelegata(drzewo);
    drzewo->setColumnCount(int(podpisy.size()));
    auto* naglowek = new QTreeWidgetItem;
    for (int i = 0; i < podpisy.size(); ++i) {
        const FormatKolumny& f = FormatyKolumn(podpisy[i].Kod.value_or(KolumnaTekst));
        naglowek->setText(i, podpisy[i].Podpis);
        naglowek->setData(i, Qt::TextAlignmentRole, int(WyrownanieQt(f.Wyrownanie)));
        naglowek->setData(i, RolaTylkoDoOdczytu, f.TylkoDoOdczytu);
    }
    drzewo->setHeaderItem(naglowek);
    for (int i = 0; i < podpisy.size(); ++i) {
        drzewo->setColumnHidden(i, false);
        if (szerokosci) {
            drzewo->headerItem()->setData(i, RolaMinSzerokosci, 0);
            drzewo->setColumnWidth(i, dodatkowa + szerokosci->value(i));
        } else {
            ustawMinimum(drzewo, i, FormatyKolumn(podpisy[i].Kod.value_or(KolumnaTekst)).MinimalnaSzerokosc);
        }
        // Never narrower than its heading, which would show cut.
        if (drzewo->columnWidth(i) < drzewo->header()->sectionSizeHint(i))
            drzewo->setColumnWidth(i, drzewo->header()->sectionSizeHint(i));
    }
}

int MinimalnaSzerokoscKolumny(const TFlyTreeView* drzewo, int kolumna)
{
    return drzewo->headerItem()->data(kolumna, RolaMinSzerokosci).toInt();
}

bool KolumnaTylkoDoOdczytu(const TFlyTreeView* drzewo, int kolumna)
{
    return drzewo->headerItem()->data(kolumna, RolaTylkoDoOdczytu).toBool();
}

void WypelnijDrzewoZDanych(TFlyTreeView* drzewo, TDataSet& dane, TFlyTreeNode* rodzic,
                           const OpisWierszyDrzewa* opis)
{
    if (!opis)
        return;
    zapewnijDelegata(drzewo);
    dane.First();
    TFlyTreeNode* biezacy = rodzic;
    for (; !dane.Eof(); dane.Next()) {
        const int idRodzica = dane.FieldByName(opis->PoleRodzica).AsInteger();
        const int id = dane.FieldByName(opis->PoleId).AsInteger();
        const QString tekst = dane.FieldByName(opis->PoleTekstu).AsString();
        const int rodzaj = dane.FieldByName(opis->PoleRodzaju).AsInteger();
        const bool przyjety = opis->DozwoloneRodzaje ? opis->DozwoloneRodzaje->contains(QString::number(rodzaj))
                                                     : rodzaj > 0;
        if (!przyjety)
            continue;
        if (!biezacy)
            biezacy = TFlyTreeView::Node(ZnajdzWezelWgId(drzewo, idRodzica, rodzic));
        TFlyTreeNode* wezel = drzewo->AddChild(biezacy ? biezacy : rodzic, tekst);
        bool niezerowy = false;
        for (int i = 0; i < opis->Kolumny.size(); ++i) {
            const PoleKolumnyDanych& k = opis->Kolumny[i];
            const TField pole = dane.FieldByName(k.Pole);
            QString komorka;
            switch (k.Kod.value_or(KolumnaKwota)) {
            case KolumnaKwota: {
                const Currency kwota = KwotaZWartosci(pole.Value());
                komorka = FormatujWgWzorca(kwota, opis->FormatLiczb);
                niezerowy = niezerowy || kwota != Currency();
                break;
            }
            case KolumnaData:
                komorka = TekstPola(pole.Value(), TypPola::Data);
                break;
            case KolumnaLiczba:
                komorka = QString::number(pole.AsInteger());
                break;
            default:
                komorka = pole.AsString();
                break;
            }
            wezel->setText(i + 1, komorka);
        }
        wezel->SetData(std::make_unique<DaneWierszaDrzewa>(id, true, rodzaj));
        wezel->setData(0, RolaObrazkaStanu, 2);
        biezacy = nullptr;
        if (niezerowy)
            WyczyscFlageUkrycia(drzewo, wezel, false);
    }
}

void WyczyscFlageUkrycia(TFlyTreeView*, QTreeWidgetItem* wezel, bool wartosc)
{
    for (QTreeWidgetItem* w = wezel; w;) {
        DaneWierszaDrzewa* d = DaneWiersza(w);
        if (!d)
            return;
        d->Ukryj = wartosc;
        w = w->parent();
        if (!w || !DaneWiersza(w) || !DaneWiersza(w)->Ukryj)
            return;
    }
}

void UkryjWezlyZFlaga(TFlyTreeView* drzewo)
{
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it)
        if (const DaneWierszaDrzewa* d = DaneWiersza(*it); d && d->Ukryj)
            (*it)->setHidden(true);
}

QTreeWidgetItem* ZnajdzWezelWgId(TFlyTreeView* drzewo, int id, QTreeWidgetItem* start)
{
    if (!start)
        start = drzewo->topLevelItem(0);
    if (!start)
        return nullptr;
    const int poziom = PoziomWezla(start);
    for (QTreeWidgetItemIterator it(start); *it; ++it) {
        if (PoziomWezla(*it) < poziom)
            return nullptr;
        if (const DaneWierszaDrzewa* d = DaneWiersza(*it); d && d->Id == id)
            return *it;
    }
    return nullptr;
}

void ZaznaczWezelWgTekstu(const QString& tekst, TFlyTreeView* drzewo)
{
    const QString szukany = QStringLiteral("<u>") + tekst + QStringLiteral("</u>");
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it)
        if ((*it)->text(0).contains(szukany)) {
            drzewo->setCurrentItem(*it);
            (*it)->setSelected(true);
            return;
        }
}

void UstawRozwiniecieDoPoziomu(TFlyTreeView* drzewo, int poziom, QTreeWidgetItem* wezel)
{
    rozwijaj(drzewo, poziom, wezel);
    if (QTreeWidgetItem* pierwszy = drzewo->topLevelItem(0))
        drzewo->scrollToItem(pierwszy, QAbstractItemView::PositionAtTop);
}

void RozwinDrzewoDoPoziomu(TFlyTreeView* drzewo, bool wykonaj, int poziom, QTreeWidgetItem* wezel)
{
    if (!wykonaj)
        return;
    TWaitCursor klepsydra;
    drzewo->BeginUpdate();
    struct Koniec {
        TFlyTreeView* d;
        ~Koniec() { d->EndUpdate(); }
    } koniec{drzewo};
    UstawRozwiniecieDoPoziomu(drzewo, poziom, wezel);
}

void DopiszDrzewoDoRichEdit(QTextEdit* edit, const LiniaDrzewa& linia)
{
    const QString tekst = LiniaStalejSzerokosci(linia.Komorki);
    const StylLiniiDrzewa styl = linia.Styl.value_or(StylLiniiDrzewa{});
    const QColor kolor = edit->palette().color(QPalette::WindowText);
    const auto pusta = [&] {
        DodajLinieRichEdit(edit, QString(), kolor, TStylCzcionki{}, 0, TNumeracja::Brak, Qt::AlignLeft);
    };
    for (int i = 0; i < styl.LiniePrzed; ++i)
        pusta();
    DodajLinieRichEdit(edit, tekst, kolor, styl.Czcionka, 0, TNumeracja::Brak, Qt::AlignLeft);
    for (int i = 0; i < styl.LiniePo; ++i)
        pusta();
}

int PoliczZnakiWSzerokosci(const QFontMetrics& miara, int szerokosc)
{
    int n = 1;
    while (miara.horizontalAdvance(QString(n, u'W')) <= szerokosc)
        ++n;
    return n - 1;
}

int PoliczZnakiKolumny(const QFontMetrics& miara, const TFlyTreeView* drzewo, int kolumna)
{
    if (drzewo->isColumnHidden(kolumna))
        return 0;
    return PoliczZnakiWSzerokosci(miara, drzewo->columnWidth(kolumna));
}

bool KolumnaPustaLubZerowa(TFlyTreeView* drzewo, int kolumna, const QString& format)
{
    const QString zero = TekstZera(format);
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
        const QString t = (*it)->text(kolumna).trimmed();
        if (!t.isEmpty() && t != zero)
            return false;
    }
    return true;
}

void UkryjKolumnyZerowe(TFlyTreeView* drzewo, const QString& format)
{
    for (int k = drzewo->columnCount() - 1; k >= 1; --k)
        drzewo->setColumnHidden(k, KolumnaPustaLubZerowa(drzewo, k, format));
}

void UstawMinimalneSzerokosciKolumn(TFlyTreeView* drzewo)
{
    zapewnijDelegata(drzewo);
    auto* tymczasowy = new QTreeWidgetItem;
    for (int k = 0; k < drzewo->columnCount(); ++k)
        tymczasowy->setText(k, drzewo->headerItem()->text(k));
    drzewo->addTopLevelItem(tymczasowy);
    for (int k = 0; k < drzewo->columnCount(); ++k)
        drzewo->resizeColumnToContents(k);
    for (int k = 0; k < drzewo->columnCount(); ++k)
        drzewo->headerItem()->setData(k, RolaMinSzerokosci, drzewo->columnWidth(k));
    delete tymczasowy;
}

void UstawTekstKomorkiPoddrzewa(QTreeWidgetItem* wezel, const QString& tekst, int kolumna)
{
    wezel->setText(kolumna, tekst);
    for (int i = 0; i < wezel->childCount(); ++i)
        UstawTekstKomorkiPoddrzewa(wezel->child(i), tekst, kolumna);
}

void PrzeliczStanWezla(QTreeWidgetItem* wezel, int kolumna, QString& wynik)
{
    przeliczDzieci(wezel, kolumna, wynik);
}

void UzgodnijZaznaczenieWKolumnie(TFlyTreeView* drzewo, int kolumna)
{
    QTreeWidgetItem* wybrany = drzewo->currentItem();
    if (!wybrany)
        return;
    UstawTekstKomorkiPoddrzewa(wybrany, wybrany->text(kolumna), kolumna);
    QTreeWidgetItem* gora = wybrany;
    while (gora->parent())
        gora = gora->parent();
    QString wynik;
    PrzeliczStanWezla(gora, kolumna, wynik);
}

void UstawWidocznoscWezlow(TFlyTreeView* drzewo, bool widoczne, int tag)
{
    if (tag < -1)
        return;
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it)
        if (tag == -1 || TagWezla(*it) == tag)
            (*it)->setHidden(!widoczne);
}

void UstawRysowanieHtml(TFlyTreeView* drzewo, bool wlaczone)
{
    zapewnijDelegata(drzewo);
    drzewo->setProperty(WlasnoscHtml, wlaczone);
    drzewo->viewport()->update();
}

} // namespace qx
