// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/widgets.h"
#include "core/common/formatter.h"
#include <QApplication>
#include <QKeyEvent>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QValidator>
#include <algorithm>

namespace qx {

int Tag(const QObject* o)
{
    return o ? o->property("Tag").toInt() : 0;
}

void UstawTag(QObject* o, int tag)
{
    if (o)
        o->setProperty("Tag", tag);
}

namespace {

// The window a widget belongs to for its keys: its top-level window, or the
// list window put into the main window's MDI area, which is no window of its
// own there.
const QWidget* oknoKlawiszy(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
            return w;
    return nullptr;
}

} // namespace

TQXShortcutLabel::TQXShortcutLabel(const QString& caption, int shortcut,
                                   QAbstractButton* focusControl, QWidget* parent)
    : QLabel(caption, parent), Shortcut(shortcut), FocusControl(focusControl)
{
}

bool TQXShortcutLabel::ScanButtons(QWidget* window, int& key, Qt::KeyboardModifiers shift)
{
    if (!window || key == 0)
        return false;
    // No meta-object of its own: qobject_cast would take any label.
    for (QLabel* l : window->findChildren<QLabel*>()) {
        auto* label = dynamic_cast<TQXShortcutLabel*>(l);
        if (!label || oknoKlawiszy(label) != window || label->Shortcut != key || !label->FocusControl)
            continue;
        QAbstractButton* b = label->FocusControl;
        if (!b->isEnabled() || b->isHidden())
            continue;
        key = 0;
        b->click();
        return true;
    }
    return false;
}

TQXButton::TQXButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAutoDefault(false);
}

void TPodgladKlawiszy::Wlacz()
{
    if (!wlaczony_) {
        qApp->installEventFilter(okno_);
        wlaczony_ = true;
    }
}

void TPodgladKlawiszy::Wylacz()
{
    if (wlaczony_) {
        qApp->removeEventFilter(okno_);
        wlaczony_ = false;
    }
}

QKeyEvent* TPodgladKlawiszy::Klawisz(QObject* o, QEvent* e) const
{
    if (e->type() != QEvent::KeyPress)
        return nullptr;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || oknoKlawiszy(w) != okno_)
        return nullptr;
    return static_cast<QKeyEvent*>(e);
}

TQXButton* DodajPrzyciskZeSkrotem(QWidget* pasek, QBoxLayout* uklad, const QString& tekst,
                                  const QString& skrot, int klawisz, TQXShortcutLabel*& etykieta)
{
    auto* b = new TQXButton(tekst, pasek);
    etykieta = new TQXShortcutLabel(skrot, klawisz, b, pasek);
    uklad->addWidget(etykieta);
    uklad->addWidget(b);
    return b;
}

QToolButton* Przelacznik(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QString& podpowiedz,
                         bool bezFokusu)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setCheckable(true);
    if (bezFokusu)
        b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* LiniaEdycji(QWidget* rodzic, const char* nazwa, int dlugosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->setMaxLength(dlugosc);
    return e;
}

QCheckBox* PoleWyboru(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QLatin1String(nazwa));
    return c;
}

QRadioButton* Opcja(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* r = new QRadioButton(tekst, rodzic);
    r->setObjectName(QLatin1String(nazwa));
    return r;
}

QToolButton* PrzyciskWyboru(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst);
    b->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    return b;
}

QDateEdit* PoleKalendarza(QWidget* rodzic, const char* nazwa, const QDate& od, const QDate& doDnia)
{
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QLatin1String(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(FormatPolaDaty);
    d->setMinimumDate(od);
    d->setMaximumDate(doDnia);
    return d;
}

void ParaOpcji(QGroupBox* grupa, QRadioButton*& pierwsza, const char* nazwa1, const QString& tekst1,
               QRadioButton*& druga, const char* nazwa2, const QString& tekst2)
{
    auto* h = new QHBoxLayout(grupa);
    pierwsza = Opcja(grupa, nazwa1, tekst1);
    druga = Opcja(grupa, nazwa2, tekst2);
    h->addWidget(pierwsza);
    h->addWidget(druga);
}

TPBNumEdit::TPBNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    SetValue(0.0);
}

double TPBNumEdit::Value() const
{
    QString t = text().trimmed();
    t.remove(u' ');
    t.remove(QChar(0xA0));
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

void TPBNumEdit::SetValue(double value)
{
    setText(QLocale(QLocale::Polish).toString(value, 'f', Decimals).remove(QChar(0xA0)));
}

namespace {

// The amount to the box's decimals: a money box hands on whole grosze.
Currency doMiejsc(Currency c, int miejsca)
{
    std::int64_t krok = 1;
    for (int i = std::clamp(miejsca, 0, 4); i < 4; ++i)
        krok *= 10;
    return Zaokraglij(c, Currency::fromRaw(krok));
}

// Typing that would hand on more decimals than the box shows, or an amount
// past the largest the program sums, is refused; any other text is taken as
// before (an unreadable one reads as 0).
class WalidatorKwoty : public QValidator {
public:
    explicit WalidatorKwoty(TQXNumEdit* e) : QValidator(e), e_(e) {}
    State validate(QString& tekst, int&) const override
    {
        const auto c = ParsujKwote(tekst);
        return !TekstKwotyWGranicy(tekst) || (c && doMiejsc(*c, e_->Decimals) != *c) ? Invalid : Acceptable;
    }

private:
    const TQXNumEdit* e_;
};

} // namespace

TQXNumEdit::TQXNumEdit(QWidget* parent) : TPBNumEdit(parent)
{
    setValidator(new WalidatorKwoty(this));
    UstawKwote(Currency());
}

Currency TQXNumEdit::Kwota() const
{
    return doMiejsc(ParsujKwote(text()).value_or(Currency()), Decimals);
}

void TQXNumEdit::UstawKwote(Currency kwota)
{
    setText(FormatujKwote(kwota, Decimals));
}

void UstawKwoteBezZmiany(TQXNumEdit* e, Currency c)
{
    if (e->Kwota() != c || e->text().isEmpty())
        e->UstawKwote(c);
}

namespace {

const char* const kTouched = "qxTouched";
const char* const kTracked = "qxTracked";

void sledz(QWidget* window, QWidget* w)
{
    if (w->property(kTracked).toBool())
        return;
    QPointer<QWidget> okno(window);
    const auto dotkniety = [okno] {
        if (okno)
            okno->setProperty(kTouched, true);
    };
    bool znany = true;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        QObject::connect(e, &QLineEdit::textEdited, window, dotkniety);
    else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
        QObject::connect(b, &QAbstractButton::clicked, window, dotkniety);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        QObject::connect(c, &QComboBox::activated, window, dotkniety);
    else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        QObject::connect(d, &QDateTimeEdit::dateTimeChanged, window, dotkniety);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        QObject::connect(p, &QPlainTextEdit::textChanged, window, dotkniety);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        QObject::connect(t, &QTextEdit::textChanged, window, dotkniety);
    else if (auto* l = qobject_cast<QListWidget*>(w))
        QObject::connect(l, &QListWidget::itemChanged, window, dotkniety);
    else
        znany = false;
    if (znany)
        w->setProperty(kTracked, true);
}

} // namespace

bool TQXIntegrator::isTouched(QWidget* window, bool check)
{
    if (!window)
        return false;
    const bool touched = window->property(kTouched).toBool();
    if (!check) {
        window->setProperty(kTouched, false);
        for (QWidget* w : window->findChildren<QWidget*>())
            sledz(window, w);
    }
    return touched;
}

} // namespace qx
