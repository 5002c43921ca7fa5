// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/informacja.h"

#include "framework/forms/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace qx {

// Asks a question in a window built on the common form and returns the number of the button
// pressed. Pokaz drives one showing: it constructs the window with default captions, fills it from
// the question, publishes it through this pointer and runs it modally. Filling also adapts the
// window size and notes which button should get the focus, which is applied when the window is
// shown. Buttons are addressed by the numbers 1 to 4 throughout, and the arrow keys rely on that
// numbering.
TFInformacja* FInformacja = nullptr;

namespace {

// Leaves 9 pixels at each side of the window: 9 + 417 + 9 = 435, the width set in the constructor.
constexpr int SzerokoscEtykiety = 417;
constexpr int WysokoscEtykiety = 41;
constexpr int SzerokoscPrzycisku = 75;

} // namespace

TFInformacja::TFInformacja(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FInformacja"));
    setWindowTitle(QStringLiteral("Informacja"));
    // The buttons inherited from the base form are hidden because this dialog brings its own four.
    for (QWidget* w : {static_cast<QWidget*>(BOK), static_cast<QWidget*>(BAnuluj),
                       static_cast<QWidget*>(QXLZapisz), static_cast<QWidget*>(QXLAnuluj)})
        w->hide();

    Shape1 = new QFrame(Klient);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // Without this the frame would not paint its background, and the white set below would have no
    // effect.
    Shape1->setAutoFillBackground(true);
    QPalette paleta = Shape1->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    Shape1->setPalette(paleta);
    auto* klient = new QVBoxLayout(Klient);
    klient->setContentsMargins(0, 0, 0, 0);
    klient->addWidget(Shape1);

    auto etykieta = [this](const char* nazwa, int y) {
        auto* l = new QLabel(Shape1);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The labels have fixed places and belong to no layout, so hiding one does not shrink the
        // window; Wypelnij does that itself.
        l->setGeometry(9, y, SzerokoscEtykiety, WysokoscEtykiety);
        return l;
    };
    Label2 = etykieta("Label2", 8);
    Label3 = etykieta("Label3", 8 + WysokoscEtykiety + 4);

    // Right-aligned panels, B1 rightmost: laid out left to right as B4..B1.
    auto* dol = static_cast<QHBoxLayout*>(Panel1->layout());
    // Builds one button in its own panel and hands the button back through b. The panel carries
    // the width, which is why later code resizes and hides the parent of a button.
    auto panel = [this](const char* nazwa, const char* przycisk, const QString& podpis,
                        int wynik, QPushButton*& b) {
        auto* p = new QWidget(Panel1);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setFixedWidth(SzerokoscPrzycisku);
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(2, 0, 2, 0);
        b = new QPushButton(podpis, p);
        b->setObjectName(QString::fromLatin1(przycisk));
        l->addWidget(b);
        auto* esc = new TQXShortcutLabel(QStringLiteral("Esc"), Qt::Key_Escape, b, p);
        esc->hide();
        connect(b, &QPushButton::clicked, this, [this, wynik] { done(wynik); });
        return p;
    };
    P1 = panel("P1", "B1", QStringLiteral("Anuluj"), mrCancel, B1);
    P2 = panel("P2", "B2", QStringLiteral("OK"), mrOk, B2);
    P3 = panel("P3", "B3", QStringLiteral("Inna"), mrYes, B3);
    P4 = panel("P4", "B4", QStringLiteral("Inna2"), mrNo, B4);
    for (QWidget* p : {P4, P3, P2, P1})
        dol->addWidget(p);
    // Tab follows the button numbers, which run from right to left on the screen.
    setTabOrder(B1, B2);
    setTabOrder(B2, B3);
    setTabOrder(B3, B4);
    // B2 is left out, so a window that has not been filled yet still offers OK.
    for (int n : {1, 3, 4}) {
        Przycisk(n)->parentWidget()->hide();
        Przycisk(n)->hide();
    }

    // The height is the header and the button panel plus 102 pixels: 8 above, two labels of 41, 4
    // between them and 8 below.
    setFixedSize(435, Belka->height() + 8 + 2 * WysokoscEtykiety + 4 + 8 + Panel1->height());
}

TFInformacja::~TFInformacja()
{
    if (FInformacja == this)
        FInformacja = nullptr;
}

// A number outside 1 to 4 gives null. The focus number may be such a value, so showEvent tests the
// result.
QPushButton* TFInformacja::Przycisk(int numer) const
{
    switch (numer) {
    case 1: return B1;
    case 2: return B2;
    case 3: return B3;
    case 4: return B4;
    default: return nullptr;
    }
}

void TFInformacja::ustawPrzycisk(int numer, const QString& podpis, bool zawszeWidoczny)
{
    QPushButton* b = Przycisk(numer);
    // An empty caption keeps the text and width from the constructor. Otherwise the panel becomes
    // as wide as the text plus 20 pixels.
    if (!podpis.isEmpty()) {
        b->setText(podpis);
        b->parentWidget()->setFixedWidth(fontMetrics().horizontalAdvance(podpis) + 20);
    }
    const bool widoczny = zawszeWidoczny || !podpis.isEmpty();
    // The button too, so the panel's Esc label skips a hidden one.
    b->parentWidget()->setVisible(widoczny);
    b->setVisible(widoczny);
}

void TFInformacja::Wypelnij(const TPytanieInformacji& p)
{
    setWindowTitle(p.Caption);
    LName->setText(p.Title);
    LName->adjustSize();
    Label2->setText(p.Text);
    Label3->setText(p.Text2);
    // Tests isHidden because isVisible would be false for everything before the window is shown.
    // It also keeps a second filling from taking the label's height off again.
    if (p.Text2.isEmpty() && !Label3->isHidden()) {
        Label3->hide();
        setFixedSize(width(), height() - Label3->height());
    }
    ustawPrzycisk(1, p.B1, false);
    ustawPrzycisk(2, p.B2, true);
    ustawPrzycisk(3, p.B3, false);
    ustawPrzycisk(4, p.B4, false);
    // Long captions widen the window rather than push the buttons over each other.
    Panel1->layout()->activate();
    const int przyciski = Panel1->layout()->minimumSize().width();
    if (przyciski > width())
        setFixedSize(przyciski, height());
    // Stored for showEvent, which moves the focus once the window appears.
    NumerFokusu = p.Focus;
}

void TFInformacja::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    // A hidden button cannot take the focus: the default focus stays.
    if (QPushButton* b = Przycisk(NumerFokusu); b && !b->isHidden())
        b->setFocus();
}

void TFInformacja::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Stays 0 when the focus is on none of the four buttons; the key then goes to the base
        // form.
        int biezacy = 0;
        for (int n = 1; n <= 4; ++n)
            if (focusWidget() == Przycisk(n))
                biezacy = n;
        if (biezacy != 0) {
            // Left goes B1 -> B2 -> B3 -> B4 -> B1, Right the other way,
            // over the shown buttons, each passed at most once.
            const int krok = key == Qt::Key_Left ? 1 : 3;
            int n = biezacy;
            // Three steps visit the other three buttons; if all of them are hidden, the focus
            // stays where it is.
            for (int i = 0; i < 3; ++i) {
                n = (n - 1 + krok) % 4 + 1;
                if (!Przycisk(n)->isHidden()) {
                    Przycisk(n)->setFocus();
                    break;
                }
            }
            // The key is passed by reference, so setting it to 0 tells the caller that it has been
            // used up.
            key = 0;
            return;
        }
    }
    TFFormatka::FormKeyDown(key, shift);
}

int TFInformacja::Pokaz(const TPytanieInformacji& pytanie)
{
    auto okno = std::make_unique<TFInformacja>(nullptr);
    okno->Wypelnij(pytanie);
    // Set before exec, so code that runs during the modal loop can reach the window. The
    // destructor clears it again when okno goes out of scope.
    FInformacja = okno.get();
    const int wynik = okno->exec();
    return wynik;
}

} // namespace qx
