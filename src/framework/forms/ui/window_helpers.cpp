// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/window_helpers.h"

#include "core/errors/exception.h"
#include "framework/forms/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMetaMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTreeWidget>

namespace qx {

void UstawDostepnoscWgTagu(QWidget* control, int tag, bool on)
{
    if (!control)
        return;
    for (QObject* o : control->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            UstawDostepnoscWgTagu(w, tag, on);
    if (Tag(control) == tag)
        control->setEnabled(on);
}

void UstawListeBezZmiany(QComboBox* lista, const QStringList& pozycje, int indeks)
{
    QStringList dotad;
    for (int i = 0; i < lista->count(); ++i)
        dotad << lista->itemText(i);
    if (dotad != pozycje) {
        lista->clear();
        lista->addItems(pozycje);
    }
    lista->setCurrentIndex(indeks < pozycje.size() ? indeks : -1);
}

void UstawZakladkeWidoczna(QTabWidget* strony, QWidget* zakladka, bool widoczna)
{
    strony->setTabVisible(strony->indexOf(zakladka), widoczna);
    strony->setTabEnabled(strony->indexOf(zakladka), widoczna);
}

void UstawDostepnoscKontrolek(QWidget* container, bool on, const QString& wyjatki)
{
    if (!container)
        return;
    const QStringList nazwy = wyjatki.split(u';', Qt::SkipEmptyParts);
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || nazwy.contains(w->objectName()))
            continue;
        w->setEnabled(on);
        UstawDostepnoscKontrolek(w, on, {});
    }
}

void UstawKontrolki(int operacja, const TWartoscKontrolki& wartosc,
                    std::initializer_list<QObject*> kontrolki)
{
    const bool* b = std::get_if<bool>(&wartosc);
    const int* i = std::get_if<int>(&wartosc);
    const QString* t = std::get_if<QString>(&wartosc);
    for (QObject* o : kontrolki) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!o)
            continue;
        switch (operacja) {
        case 0:
            if (b)
                w ? w->setVisible(*b) : void(o->setProperty("visible", *b));
            break;
        case 1:
            if (b)
                w ? w->setEnabled(*b) : void(o->setProperty("enabled", *b));
            break;
        case 2:
            if (i && w)
                w->move(*i, w->y());
            break;
        case 3:
            if (i && w)
                w->move(w->x(), *i);
            break;
        case 4:
            if (i && w)
                w->resize(*i, w->height());
            break;
        case 5:
            if (i && w)
                w->resize(w->width(), *i);
            break;
        case 6:
            if (b && w) {
                for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                    if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                        const int idx = tabs->indexOf(w);
                        if (idx >= 0)
                            tabs->setTabVisible(idx, *b);
                        break;
                    }
            }
            break;
        case 7:
            if (t)
                o->setProperty(o->metaObject()->indexOfProperty("text") >= 0 ? "text"
                                                                              : "windowTitle",
                               *t);
            break;
        default:
            break;
        }
    }
}

void CheckItemsOnList(QWidget* control, bool checked)
{
    const Qt::CheckState stan = checked ? Qt::Checked : Qt::Unchecked;
    if (auto* l = qobject_cast<QListWidget*>(control)) {
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(stan);
        return;
    }
    if (auto* t = qobject_cast<QTreeWidget*>(control)) {
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            (*it)->setCheckState(0, stan);
        return;
    }
    throw Exception(QStringLiteral("Nieznany typ obiektu w procedurze CheckItemsOnList"));
}

int SzerokoscDlaTytulu(const QWidget* okno, const QString& tytul)
{
    if (tytul.isEmpty())
        return 0;
    QStyleOptionTitleBar o;
    o.initFrom(okno);
    o.text = tytul;
    o.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinMaxButtonsHint;
    o.titleBarState = Qt::WindowActive;
    o.subControls = QStyle::SC_All;
    constexpr int Proba = 2000;
    o.rect = QRect(0, 0, Proba, 24);
    const int etykieta = okno->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, okno).width();
    // Window managers draw titles bold, as an MDI child's title bar does.
    QFont czcionka = QApplication::font("QMdiSubWindowTitleBar");
    czcionka.setBold(true);
    return QFontMetrics(czcionka).horizontalAdvance(tytul) + (Proba - etykieta) + 4;
}

void PrzesunPozycjeListy(QListWidget* lista, bool wGore)
{
    if (!lista || lista->count() == 0)
        return;
    const int i = lista->currentRow();
    if (i < 0 || (wGore && i == 0) || (!wGore && i == lista->count() - 1))
        return;
    QListWidgetItem* item = lista->takeItem(i);
    const int cel = wGore ? i - 1 : i + 1;
    lista->insertItem(cel, item);
    lista->setCurrentRow(cel);
}

void ZapiszUstawieniaSiatek(QObject* wlasciciel)
{
    if (!wlasciciel)
        return;
    for (QObject* o : wlasciciel->children()) {
        const QMetaObject* m = o->metaObject();
        if (m->indexOfMethod("Save()") >= 0 && m->indexOfMethod("Stop()") >= 0) {
            QMetaObject::invokeMethod(o, "Save");
            QMetaObject::invokeMethod(o, "Stop");
        }
        ZapiszUstawieniaSiatek(o);
    }
}

namespace {

class TPrzewijanaPionowo final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize minimumSizeHint() const override
    {
        QSize s = QScrollArea::minimumSizeHint();
        if (widget())
            s.setWidth(qMax(s.width(), strona(widget()->minimumSizeHint().expandedTo(widget()->minimumSize())).width()));
        return s;
    }
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        return strona(widget()->sizeHint().expandedTo(widget()->minimumSizeHint()));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The page's new needs reach the layout that holds the area.
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }

private:
    // The area round a page of that size, its vertical bar beside it.
    QSize strona(const QSize& s) const
    {
        const int pasek = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return s + QSize(2 * frameWidth() + pasek, 2 * frameWidth());
    }
};

} // namespace

QScrollArea* PrzewijanaPionowo(QWidget* strona, QWidget* rodzic)
{
    auto* s = new TPrzewijanaPionowo(rodzic);
    s->setFrameShape(QFrame::NoFrame);
    // The bar always takes its room: a bar that comes and goes as wrapped
    // captions rewrap leaves the page wider than the area once it shows. The
    // area is as wide as the page needs, so it has no sideways bar.
    s->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->setWidgetResizable(true);
    s->setWidget(strona);
    return s;
}

namespace {

void ustawAtrybuty(QTextCursor& c, const QColor& kolor, TStylCzcionki styl, int wciecie,
                   TNumeracja numeracja, Qt::Alignment wyrownanie)
{
    QTextBlockFormat blok;
    blok.setAlignment(wyrownanie);
    blok.setTextIndent(wciecie);
    QTextCharFormat znaki;
    znaki.setForeground(kolor);
    znaki.setFontWeight(styl.Pogrubiona ? QFont::Bold : QFont::Normal);
    znaki.setFontItalic(styl.Kursywa);
    znaki.setFontUnderline(styl.Podkreslona);
    znaki.setFontStrikeOut(styl.Przekreslona);
    c.mergeBlockFormat(blok);
    c.mergeCharFormat(znaki);
    c.setCharFormat(c.charFormat().toCharFormat());
    if (numeracja == TNumeracja::Punktor && !c.currentList())
        c.createList(QTextListFormat::ListDisc);
}

void dopisz(QTextEdit* edit, const QString& tekst, const QColor& kolor, TStylCzcionki styl,
            int wciecie, TNumeracja numeracja, Qt::Alignment wyrownanie, bool dodaj)
{
    QTextCursor c(edit->document());
    c.movePosition(QTextCursor::End);
    const bool pusty = edit->document()->isEmpty();
    if (dodaj && !pusty)
        c.insertBlock();
    ustawAtrybuty(c, kolor, styl, wciecie, numeracja, wyrownanie);
    edit->setTextCursor(c);
    if (dodaj)
        c.insertText(tekst);
}

} // namespace

void DodajLinieRichEdit(QTextEdit* edit, const QString& tekst, const QColor& kolor,
                        TStylCzcionki styl, int wciecie, TNumeracja numeracja,
                        Qt::Alignment wyrownanie)
{
    dopisz(edit, tekst, kolor, styl, wciecie, numeracja, wyrownanie, true);
}

void ZamienLinieRichEdit(QTextEdit* edit, int n, const QString& tekst, const QColor& kolor,
                         TStylCzcionki styl, int wciecie, TNumeracja numeracja,
                         Qt::Alignment wyrownanie)
{
    QTextDocument* d = edit->document();
    const int linie = d->isEmpty() ? 0 : d->blockCount();
    const int i = linie - n;
    if (i >= 0 && i < linie) {
        const QTextBlock b = d->findBlockByNumber(i);
        QTextCursor c(d);
        if (linie == 1) {
            c.select(QTextCursor::Document);
        } else if (i == linie - 1) {
            c.setPosition(b.position() - 1);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        } else {
            c.setPosition(b.position());
            c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
        }
        c.removeSelectedText();
    }
    dopisz(edit, tekst, kolor, styl, wciecie, numeracja, wyrownanie, i >= 0);
}

void UstawRozmiarCzcionki(QTextEdit* edit, int rozmiar)
{
    edit->setFontPointSize(rozmiar);
}

namespace {

// A node's text with its hot letter marked "<u>x</u>": kept beside the shown
// text (role UserRole + 1) by windows whose tree shows plain text.
QString tekstWezla(const QTreeWidgetItem* w)
{
    const QString z = w->data(0, Qt::UserRole + 1).toString();
    return z.isEmpty() ? w->text(0) : z;
}

QTreeWidgetItem* wezelWgKlucza(QTreeWidget* drzewo, const QString& klucz)
{
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it)
        if (tekstWezla(*it).contains(klucz))
            return *it;
    return nullptr;
}

} // namespace

void AktywujZakladkeWgLitery(QTreeWidget* drzewo, QTabWidget* strony, QObject* sender)
{
    if (!drzewo || !strony)
        return;
    if (sender == drzewo) {
        QTreeWidgetItem* wezel = drzewo->currentItem();
        const QString tekst = wezel ? tekstWezla(wezel) : QString();
        const qsizetype u = tekst.indexOf(QStringLiteral("<u>"));
        const QString klucz = u >= 0 && u + 3 < tekst.size()
                                  ? QStringLiteral("&") + tekst.at(u + 3)
                                  : QStringLiteral("Pusta");
        for (int i = 0; i < strony->count(); ++i)
            if (strony->tabText(i).contains(klucz)) {
                strony->setCurrentIndex(i);
                return;
            }
        int pusta = -1;
        for (int i = 0; i < strony->count(); ++i)
            if (strony->tabText(i) == QStringLiteral("Pusta"))
                pusta = i;
        strony->setCurrentIndex(pusta >= 0 ? pusta : 0);
        return;
    }
    if (sender == strony) {
        const QString tytul = strony->tabText(strony->currentIndex());
        const qsizetype a = tytul.indexOf(u'&');
        if (a < 0 || a + 1 >= tytul.size())
            return;
        const QString klucz = QStringLiteral("<u>") + tytul.at(a + 1);
        drzewo->clearSelection();
        QTreeWidgetItem* gora = drzewo->itemAt(0, 0);
        bool od = gora == nullptr;
        for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
            od = od || *it == gora;
            if (od)
                (*it)->setSelected(tekstWezla(*it).contains(klucz));
        }
        drzewo->viewport()->update();
    }
}

void PokazZakladkeWgLitery(const QString& litera, QTreeWidget* drzewo, QTabWidget* strony,
                           bool widoczna)
{
    if (drzewo)
        if (QTreeWidgetItem* w = wezelWgKlucza(drzewo, QStringLiteral("<u>") + litera))
            w->setHidden(!widoczna);
    if (strony)
        for (int i = 0; i < strony->count(); ++i)
            if (strony->tabText(i).contains(QStringLiteral("&") + litera))
                strony->setTabVisible(i, widoczna);
}

} // namespace qx
