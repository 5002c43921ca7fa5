// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/finder/szukanie_menu.h"
#include "core/rights/main_window_services.h"
#include "shell/ribbon/ribbon_menu.h"
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::shell {

namespace {

constexpr int kRolaWezla = Qt::UserRole + 1;

// Draws the node's markup as rich text, rows 30 pixels high.
class DelegatZnacznikow : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        QStyleOptionViewItem o = opcje;
        initStyleOption(&o, indeks);
        const QString html = o.text;
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QTextDocument d;
        d.setDefaultFont(o.font);
        d.setHtml(html);
        const QRect r = o.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
        p->save();
        p->translate(r.left(), r.top() + (r.height() - d.size().height()) / 2);
        d.drawContents(p);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 30};
    }
};

QPointer<TFSzukanieMenu> gOkno;

} // namespace

TFSzukanieMenu::TFSzukanieMenu(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FSzukanieMenu"));
    setWindowTitle(QStringLiteral("Wyszukiwarka menu"));
    setFixedSize(439, 616);
    setStyleSheet(QStringLiteral("QDialog#FSzukanieMenu { background: #ffffff; border: 1px solid #2b579a; }"));
    auto* uklad = new QVBoxLayout(this);
    StaticText1 = new QLabel(QStringLiteral("Szukane polecenie"), this);
    edSzukaj = new QLineEdit(this);
    edSzukaj->setObjectName(QStringLiteral("edSzukaj"));
    FTV = new QTreeWidget(this);
    FTV->setObjectName(QStringLiteral("FTV"));
    FTV->setHeaderHidden(true);
    FTV->setColumnCount(1);
    FTV->setRootIsDecorated(false);
    FTV->setIconSize(QSize(32, 32));
    FTV->setItemDelegate(new DelegatZnacznikow(FTV));
    uklad->addWidget(StaticText1);
    uklad->addWidget(edSzukaj);
    uklad->addWidget(FTV, 1);
    edSzukaj->installEventFilter(this);
    FTV->installEventFilter(this);
    connect(edSzukaj, &QLineEdit::textChanged, this, [this](const QString& t) {
        Wyszukiwarka.Filtruj(t);
        Odswiez();
    });
    connect(FTV, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) {
        if (!Wyszukiwarka.Uruchomiono && it)
            uruchom(it->data(0, kRolaWezla).toInt(), false);
    });
}

void TFSzukanieMenu::ZbudujListe(const ModelWstazki& model)
{
    if (Wyszukiwarka.Zbudowano())
        return;
    Wyszukiwarka.ZbudujListe(model);
    FTV->clear();
    const RibbonMenu* ribbon = BiezacyRibbon();
    for (int i = 0; i < int(Wyszukiwarka.Wezly().size()); ++i) {
        auto* it = new QTreeWidgetItem(FTV);
        it->setData(0, kRolaWezla, i);
        if (ribbon && ribbon->Ikona)
            it->setIcon(0, ribbon->Ikona(Wyszukiwarka.Wezly()[i].pozycja.IkonaId));
    }
    Odswiez();
}

void TFSzukanieMenu::Odswiez()
{
    QTreeWidgetItem* pierwszy = nullptr;
    for (int i = 0; i < FTV->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = FTV->topLevelItem(i);
        const auto& w = Wyszukiwarka.Wezly()[it->data(0, kRolaWezla).toInt()];
        it->setText(0, ZnacznikWyszukiwarkiNaHtml(w.tekst));
        it->setHidden(!w.widoczny);
        if (w.widoczny && !pierwszy)
            pierwszy = it;
    }
    FTV->setCurrentItem(pierwszy);
}

void TFSzukanieMenu::showEvent(QShowEvent* e)
{
    Wyszukiwarka.Uruchomiono = false;
    edSzukaj->setFocus();
    Wyszukiwarka.PokazWszystkie();
    Odswiez();
    QDialog::showEvent(e);
}

void TFSzukanieMenu::uruchom(int wezel, bool ctrl)
{
    Wyszukiwarka.UruchomPolecenie(wezel, ctrl);
}

bool TFSzukanieMenu::klawiszSkrotu(QKeyEvent* k)
{
    const bool altCtrl = k->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    const int key = k->key();
    if (altCtrl && ((key >= Qt::Key_1 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_H))) {
        const int w = Wyszukiwarka.WezelKlawisza(QChar(key));
        if (w >= 0) {
            for (int i = 0; i < FTV->topLevelItemCount(); ++i)
                if (FTV->topLevelItem(i)->data(0, kRolaWezla).toInt() == w)
                    FTV->setCurrentItem(FTV->topLevelItem(i));
            uruchom(w, k->modifiers() & Qt::ControlModifier);
        }
        return true;
    }
    return false;
}

bool TFSzukanieMenu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() != QEvent::KeyPress || (obiekt != edSzukaj && obiekt != FTV))
        return QDialog::eventFilter(obiekt, zdarzenie);
    auto* k = static_cast<QKeyEvent*>(zdarzenie);
    if (klawiszSkrotu(k))
        return true;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter) {
        QTreeWidgetItem* it = FTV->currentItem();
        // A refused command leaves the window open; a run one has closed it.
        if (it && !Wyszukiwarka.Uruchomiono)
            uruchom(it->data(0, kRolaWezla).toInt(), k->modifiers() & Qt::ControlModifier);
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (obiekt == edSzukaj && k->text() == QStringLiteral("-"))
        return true;   // the search text never holds a hyphen
    if (obiekt == FTV && !k->text().isEmpty() && k->text()[0].isPrint()
        && !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        edSzukaj->setFocus();
        edSzukaj->insert(k->text());
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

TFSzukanieMenu& OknoWyszukiwarki(QWidget* wlasciciel)
{
    if (!gOkno)
        gOkno = new TFSzukanieMenu(wlasciciel);
    return *gOkno;
}

void PokazWyszukiwarkePolecen(QWidget* wlasciciel, RibbonMenu* ribbon, std::function<void()> usunOkna,
                              bool* wyborAnulowany)
{
    if (!ribbon)
        return;
    TFSzukanieMenu& okno = OknoWyszukiwarki(wlasciciel);
    auto& u = okno.Wyszukiwarka.uslugi;
    u.RodzajKontekstu = [] { return qx::RodzajKontekstu(); };
    u.WybierzKontekst = [ribbon, wyborAnulowany](int k) {
        // A command refused before its choice ran leaves it "not cancelled".
        if (wyborAnulowany)
            *wyborAnulowany = false;
        ribbon->Wykonaj(k == 4 ? 128 : 127);
        return !(wyborAnulowany && *wyborAnulowany);
    };
    u.PozycjaWidoczna = [ribbon](int id) {
        QAction* a = ribbon->PozycjaMenu(id);
        return !a || a->isVisible();   // a missing item is reported by the dispatch
    };
    u.PowodNiedostepnosci = [ribbon](int id) {
        QAction* a = ribbon->PozycjaMenu(id);
        if (!a || a->isEnabled())
            return QString();
        return a->toolTip().isEmpty() || a->toolTip() == a->text().remove(u'&')
                   ? QStringLiteral("Nie jest dostępne w tym miejscu programu.")
                   : a->toolTip();
    };
    u.UsunOknaZListyOkien = std::move(usunOkna);
    u.Zamknij = [&okno] { okno.accept(); };
    u.WybierzZakladke = [ribbon](int z) { ribbon->WybierzZakladke(z); };
    u.Wykonaj = [ribbon](int id) { ribbon->Wykonaj(id); };
    okno.ZbudujListe(ribbon->Model());
    okno.adjustSize();
    if (wlasciciel)
        okno.move(wlasciciel->geometry().center() - okno.rect().center());
    okno.exec();
    okno.edSzukaj->clear();
}

} // namespace qx::shell
