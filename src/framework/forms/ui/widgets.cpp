// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/widgets.h"
#include "core/common/formatter.h"
#include <QApplication>
#include <QKeyEvent>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QValidator>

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
        if (!label || label->window() != window || label->Shortcut != key || !label->FocusControl)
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
    if (!w || w->window() != okno_)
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

// Typing past the largest amount the program sums is refused.
class WalidatorKwoty : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int&) const override { return TekstKwotyWGranicy(tekst) ? Acceptable : Invalid; }
};

} // namespace

TQXNumEdit::TQXNumEdit(QWidget* parent) : TPBNumEdit(parent)
{
    setValidator(new WalidatorKwoty(this));
    UstawKwote(Currency());
}

Currency TQXNumEdit::Kwota() const
{
    return ParsujKwote(text()).value_or(Currency());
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
