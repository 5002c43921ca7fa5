// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/wizard/wizard.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx {

// Shows a modal dialog that leads through the pages of a tab widget inside one database
// transaction. The constructor begins the transaction and builds the frame, pages and steps are
// added next, and Uruchom runs the modal loop and then commits or rolls back. Buttons and keys
// lead to BNextClick and BPrevClick, which only change the current page; the tab widget's signal
// then calls TabSheetShow, which sets up the buttons and reports the page to PokazanoStrone. The
// tag of BNext decides between moving on and finishing. FWizard points to the wizard built last,
// until that one is destroyed.
TFWizard* FWizard = nullptr;

namespace {

// The finish state is read from this tag, not from the button's text, so the text can change
// freely.
constexpr int TagZakoncz = 111;
const QString TekstDalej = QStringLiteral("Dalej    >>");

QPixmap obrazek(bool wykonany)
{
    QPixmap p(32, 32);
    // A new QPixmap has undefined content; without the fill, stray pixels would surround the mark.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(wykonany ? QColor(0, 128, 0) : QColor(160, 160, 160), 4));
    if (wykonany) {
        g.drawLine(6, 17, 13, 25);
        g.drawLine(13, 25, 26, 8);
    } else {
        g.drawEllipse(8, 8, 16, 16);
    }
    return p;
}

// A step's caption keeps the room its text takes in bold, as it shows while
// its step is the current one, wrapped at the width the panel gives it.
class TEtykietaKroku final : public QLabel {
public:
    TEtykietaKroku(const QString& tekst, QWidget* rodzic) : QLabel(tekst, rodzic) { setWordWrap(true); }
    // Measures in bold whatever the current font is, so highlighting a step neither moves the rows
    // below nor cuts the text. A caption that wraps to two lines in plain type and three in bold
    // gets the height of three from the start.
    int heightForWidth(int w) const override
    {
        QFont f = font();
        f.setBold(true);
        const QMargins m = contentsMargins();
        // At least 1, since margins wider than w would give a negative width to wrap at. The
        // height of 100000 in the next call is only a bound that no caption reaches.
        const int szerokosc = qMax(1, w - m.left() - m.right() - 2 * margin());
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, szerokosc, 100000), Qt::TextWordWrap, text());
        return qMax(QLabel::heightForWidth(w), r.height() + m.top() + m.bottom() + 2 * margin());
    }
    // The longest word in bold: the least width that cuts none.
    int NajdluzszeSlowo() const
    {
        QFont f = font();
        f.setBold(true);
        int w = 0;
        // Only spaces separate words here, so a hyphenated word counts as one. An empty caption
        // gives 0.
        for (const QString& s : text().split(u' ', Qt::SkipEmptyParts))
            w = qMax(w, QFontMetrics(f).horizontalAdvance(s));
        return w;
    }
};

// Returns the first main window found, or null when there is none; Uruchom then measures from the
// screen's left edge.
QWidget* oknoGlowne()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

} // namespace

TFWizard::TFWizard(QWidget* owner) : QDialog(owner)
{
    // Checked first, because without a data module there is no connection to run on.
    if (!DataM)
        throw std::logic_error("TFWizard: no data module");
    // The transaction is open from here on, so whatever is written through Komenda before Uruchom
    // belongs to the run too. A wizard that is built but never run is rolled back when transakcja_
    // is destroyed.
    transakcja_ = std::make_unique<TransakcjaKreatora>(*DataM);
    // Borrowed: the command belongs to transakcja_ and is valid only as long as that lives.
    Komenda = &transakcja_->Komenda();

    setObjectName(QStringLiteral("FWizard"));
    setWindowTitle(QStringLiteral("Czrodziej"));
    setFixedSize(486, 343);
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanelUpST = new QWidget(this);
    PanelUpST->setObjectName(QStringLiteral("PanelUpST"));
    PanelUpST->setFixedHeight(33);
    PanelUpST->setAutoFillBackground(true);
    QPalette paleta = PanelUpST->palette();
    paleta.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    PanelUpST->setPalette(paleta);
    auto* gora = new QHBoxLayout(PanelUpST);
    gora->setContentsMargins(8, 2, 8, 2);
    LName = new QLabel(QStringLiteral("Opis wizarda"), PanelUpST);
    LName->setObjectName(QStringLiteral("LName"));
    QFont pogrubiona = LName->font();
    pogrubiona.setBold(true);
    LName->setFont(pogrubiona);
    LName->setWordWrap(true);
    gora->addWidget(LName);
    uklad->addWidget(PanelUpST, 0, 0, 1, 2);

    auto* lewy = new QFrame(this);
    lewy->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelLeft = lewy;
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    PanelLeft->setFixedWidth(173);
    auto* kroki = new QGridLayout(PanelLeft);
    kroki->setAlignment(Qt::AlignTop);
    kroki->setColumnStretch(1, 1);
    uklad->addWidget(PanelLeft, 1, 0);

    auto* glowny = new QFrame(this);
    glowny->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelMain = glowny;
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    auto* srodek = new QVBoxLayout(PanelMain);
    srodek->setContentsMargins(2, 2, 2, 2);
    WizPageControl = new QTabWidget(PanelMain);
    WizPageControl->setObjectName(QStringLiteral("WizPageControl"));
    WizPageControl->setDocumentMode(true);
    srodek->addWidget(WizPageControl);
    uklad->addWidget(PanelMain, 1, 1);

    PanelDn = new QWidget(this);
    PanelDn->setObjectName(QStringLiteral("PanelDn"));
    PanelDn->setFixedHeight(47);
    auto* dol = new QHBoxLayout(PanelDn);
    const auto przycisk = [&](const QString& tekst, const QString& skrot, int klawisz,
                              TQXShortcutLabel*& etykieta) {
        auto* b = DodajPrzyciskZeSkrotem(PanelDn, dol, tekst, skrot, klawisz, etykieta);
        // Without focus of its own, a clicked button leaves the focus on the page.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    dol->addStretch(1);
    BPrev = przycisk(QStringLiteral("<<    Wstecz"), QStringLiteral("F11"), Qt::Key_F11, QXShortcutPrev);
    BPrev->setEnabled(false);
    BNext = przycisk(TekstDalej, QStringLiteral("F12"), Qt::Key_F12, QXShortcutNext);
    BCancel = przycisk(QStringLiteral("Anuluj"), QStringLiteral("Esc"), Qt::Key_Escape, QXShortcutEsc);
    BCancel->ModalResult = mrCancel;
    // The two hidden labels only store the pictures that the steps take over. They are children of
    // PanelDn, so the searches through PanelLeft neither count nor restyle them.
    ImageCheck = new QLabel(PanelDn);
    ImageCheck->setObjectName(QStringLiteral("ImageCheck"));
    ImageCheck->setPixmap(obrazek(true));
    ImageCheck->hide();
    ImageUncheck = new QLabel(PanelDn);
    ImageUncheck->setObjectName(QStringLiteral("ImageUncheck"));
    ImageUncheck->setPixmap(obrazek(false));
    UstawTag(ImageUncheck, 1);
    ImageUncheck->hide();
    uklad->addWidget(PanelDn, 2, 0, 1, 2);

    // An exception must not leave a slot and pass through Qt's event loop, so page code started by
    // a click or a page change runs inside wykonaj.
    connect(BPrev, &QAbstractButton::clicked, this, [this] { wykonaj([this] { BPrevClick(); }); });
    connect(BNext, &QAbstractButton::clicked, this, [this] { wykonaj([this] { BNextClick(); }); });
    connect(BCancel, &QAbstractButton::clicked, this, [this] { done(mrCancel); });
    // Also fires when the first page is added to the empty tab widget; TabSheetShow ignores that
    // because Uruchomiony is not set yet.
    connect(WizPageControl, &QTabWidget::currentChanged, this, [this](int i) {
        wykonaj([this, i] { TabSheetShow(WizPageControl->widget(i)); });
    });
    FWizard = this;
}

TFWizard::~TFWizard()
{
    filtrKlawiszy_.Wylacz();
    // A wizard built later may have taken the pointer over, and that one must keep it.
    if (FWizard == this)
        FWizard = nullptr;
}

void TFWizard::wykonaj(const std::function<void()>& akcja)
{
    WykonajZKomunikatem(akcja);
}

void TFWizard::DodajKrok(int krok, const QString& opis)
{
    auto* siatka = static_cast<QGridLayout*>(PanelLeft->layout());
    // An empty QGridLayout already reports one row, so the first step goes to row 1 and the next
    // to row 2. Position follows the order of the calls; the number krok is kept only as the tag
    // that later finds the picture and the caption.
    const int wiersz = siatka->rowCount();
    auto* obraz = new TObrazekKroku(PanelLeft);
    obraz->setPixmap(ImageUncheck->pixmap());
    UstawTag(obraz, krok);
    auto* etykieta = new TEtykietaKroku(opis, PanelLeft);
    UstawTag(etykieta, krok);
    siatka->addWidget(obraz, wiersz, 0);
    siatka->addWidget(etykieta, wiersz, 1);
}

// Returns true when the run was not completed: cancelled, failed or refused at the commit.
bool TFWizard::Uruchom()
{
    const QWidget* glowne = oknoGlowne();
    // A main window at 100 puts the wizard at 120; without one it stands at 20.
    move((glowne ? glowne->geometry().left() : 0) + 20, 82);
    // Pages start disabled and TabSheetShow enables each as it is reached.
    for (int i = 0; i < WizPageControl->count(); ++i)
        WizPageControl->widget(i)->setEnabled(false);
    // Without tabs to click, pages change only through the buttons and the order they allow.
    WizPageControl->tabBar()->hide();
    WizPageControl->setCurrentIndex(0);
    // Set after the index, so that the change to page 0 is not yet taken as showing it. The first
    // page is reported from showEvent, once the window is laid out.
    Uruchomiony = WizPageControl;
    int wynik = mrCancel;
    try {
        wynik = exec();
    } catch (const std::exception& x) {
        ApplicationException(x);
        wynik = mrCancel;
    }
    bool ukonczony = wynik == mrOk;
    try {
        // Called for both outcomes, so the transaction is ended before the caller goes on. Any
        // result other than mrOk rolls back.
        transakcja_->Zakoncz(ukonczony);
    } catch (const std::exception& x) {
        // A refused commit is not a finished wizard; the run is rolled back.
        ApplicationException(x);
        ukonczony = false;
    }
    // Deletion is only queued because this method is still running on the object and its caller
    // may still read from it.
    if (ZwolnijPoZakonczeniu)
        deleteLater();
    return !ukonczony;
}

void TFWizard::showEvent(QShowEvent* e)
{
    filtrKlawiszy_.Wlacz();
    // Each step's caption as tall as its text wrapped at its column takes:
    // the panel's grid gives a row only the caption's hint otherwise.
    if (QLayout* l = layout())
        l->activate();
    // The panel widens, and the window with it, for the longest word.
    int brak = 0;
    // Example: a word 150 wide in a caption 120 wide gives 30, so the panel grows from 173 to 203
    // and the window from 486 to 516. Both grow by the same amount, which leaves the page area its
    // width.
    for (QLabel* l : PanelLeft->findChildren<QLabel*>())
        if (auto* k = dynamic_cast<TEtykietaKroku*>(l))
            brak = qMax(brak, k->NajdluzszeSlowo() - k->contentsRect().width());
    if (brak > 0) {
        PanelLeft->setFixedWidth(PanelLeft->width() + brak);
        setFixedSize(width() + brak, height());
        if (QLayout* l = layout())
            l->activate();
    }
    // Heights come after the widening, because the number of wrapped lines depends on the final
    // width.
    for (QLabel* l : PanelLeft->findChildren<QLabel*>())
        if (auto* k = dynamic_cast<TEtykietaKroku*>(l))
            k->setMinimumHeight(k->heightForWidth(k->width()));
    QDialog::showEvent(e);
    // Only the first show of a started run reports the page; a later hide and show must not run
    // its code, and its writes, again.
    if (pierwszyPokaz_ && Uruchomiony) {
        pierwszyPokaz_ = false;
        wykonaj([this] { TabSheetShow(WizPageControl->currentWidget()); });
    }
}

void TFWizard::hideEvent(QHideEvent* e)
{
    filtrKlawiszy_.Wylacz();
    QDialog::hideEvent(e);
}

// The window previews its keys, so F11, F12 and Esc work wherever the focus is.
bool TFWizard::eventFilter(QObject* o, QEvent* e)
{
    auto* k = filtrKlawiszy_.Klawisz(o, e);
    if (!k)
        return false;
    // Stays false when the key's action fails, so the event then goes on to its receiver.
    bool uzyty = false;
    wykonaj([&] { uzyty = FormKeyDown(k->key(), k->modifiers()); });
    return uzyty;
}

bool TFWizard::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    return TQXShortcutLabel::ScanButtons(this, key, shift);
}

// Qt comes here for Esc and for closing the window; both thus end with the same result as BCancel.
void TFWizard::reject()
{
    done(mrCancel);
}

void TFWizard::TabSheetShow(QWidget* strona)
{
    if (!Uruchomiony || !strona)
        return;
    const int indeks = WizPageControl->indexOf(strona);
    BPrev->setEnabled(indeks != 0);
    strona->setEnabled(true);
    strona->setFocus();
    if (indeks == WizPageControl->count() - 1) {
        BNext->setText(QStringLiteral("Zakończ"));
        UstawTag(BNext, TagZakoncz);
    } else {
        BNext->setText(TekstDalej);
        // Going back from the last page must clear the tag, or BNext would finish the run from a
        // middle page.
        UstawTag(BNext, 0);
    }
    // Last, so that page code finds the buttons already set and may change them, and a failure in
    // it leaves a wizard that can still be used.
    PokazanoStrone(strona, false);
}

void TFWizard::przejdz(QWidget* strona, const QString& komunikat)
{
    // The notice is sent before the switch, while the current page is still the one being left,
    // and also when there is no page to go to.
    if (PrzyZmianieStrony) {
        bool pozwol = true;
        PrzyZmianieStrony(WizPageControl->currentWidget(), pozwol);
    }
    if (strona)
        WizPageControl->setCurrentWidget(strona);
    else
        PokazKomunikat(komunikat, QStringLiteral("Uwaga"), MB_OKCANCEL);
}

void TFWizard::BNextClick()
{
    if (Tag(BNext) == TagZakoncz) {
        // Steps are checked only here; moving between pages is open with steps undone. Zakoncz
        // then decides whether the dialog closes.
        if (WszystkieKrokiWykonane())
            Zakoncz();
        else
            PokazKomunikat(QStringLiteral("Nie wykonałeś wszystkich niezbędnych operacji   \n"
                                          "Wróć do nich przyciskiem 'Wstecz'."),
                           QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    przejdz(NastepnaStrona(WizPageControl->currentWidget()), QStringLiteral("Niewłaściwa kolejność zakładek"));
}

void TFWizard::BPrevClick()
{
    przejdz(PoprzedniaStrona(WizPageControl->currentWidget()), QStringLiteral("Niewłaściwa kolejność zakładek"));
}

void TFWizard::OznaczKrok(int krok)
{
    // A number without a picture changes nothing on the panel.
    for (auto* obraz : PanelLeft->findChildren<TObrazekKroku*>())
        if (Tag(obraz) == krok)
            obraz->setPixmap(ImageCheck->pixmap().copy());
    KrokiWykonane.Oznacz(krok);
}

// Every other caption returns to plain type, so at most the captions of one number are bold; a
// number without a step leaves none.
void TFWizard::WyroznijKrok(int krok)
{
    for (QLabel* l : PanelLeft->findChildren<QLabel*>()) {
        if (dynamic_cast<TObrazekKroku*>(l))
            continue;
        QFont f = l->font();
        f.setBold(Tag(l) == krok);
        l->setFont(f);
    }
}

bool TFWizard::WszystkieKrokiWykonane() const
{
    // The number of pictures stands for the number of steps, and the last step is exempt: three
    // pictures require steps 0 and 1. This holds only while steps are numbered from 0 without
    // gaps. With one picture or none, nothing is required.
    const int obrazkow = static_cast<int>(PanelLeft->findChildren<TObrazekKroku*>().size());
    return KrokiWykonane.WszystkieWykonane(obrazkow);
}

} // namespace qx
