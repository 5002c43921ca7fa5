// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/widget_controls.h"

#include "core/errors/exception.h"
#include "framework/forms/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTextEdit>

namespace qx {

namespace {

template <class W>
class Adapter : public FieldControl {
public:
    explicit Adapter(W* w) : w_(w) {}
    bool isEnabled() const override { return w_ && w_->isEnabled(); }

protected:
    QPointer<W> w_;
};

class LineEditControl final : public Adapter<QLineEdit> {
public:
    using Adapter::Adapter;
    QString text() const override { return w_ ? w_->text() : QString(); }
    void setText(const QString& t) override
    {
        if (w_)
            w_->setText(t);
    }
    double number() const override
    {
        auto* n = dynamic_cast<TPBNumEdit*>(w_.data());
        return n ? n->Value() : 0.0;
    }
    void setNumber(double v) override
    {
        if (auto* n = dynamic_cast<TPBNumEdit*>(w_.data()))
            n->SetValue(v);
    }
};

// Multi-line edits keep plain text, whichever of the two Qt editors it is.
template <class Edit>
class PlainTextAdapter final : public Adapter<Edit> {
public:
    using Adapter<Edit>::Adapter;
    QString text() const override { return this->w_ ? this->w_->toPlainText() : QString(); }
    void setText(const QString& t) override
    {
        if (this->w_)
            this->w_->setPlainText(t);
    }
};
using PlainTextControl = PlainTextAdapter<QPlainTextEdit>;
using TextEditControl = PlainTextAdapter<QTextEdit>;

class ButtonControl final : public Adapter<QAbstractButton> {
public:
    using Adapter::Adapter;
    TStanZaznaczenia checkState() const override
    {
        if (!w_)
            return TStanZaznaczenia::Niezaznaczony;
        if (auto* c = qobject_cast<QCheckBox*>(w_.data());
            c && c->checkState() == Qt::PartiallyChecked)
            return TStanZaznaczenia::Szary;
        return w_->isChecked() ? TStanZaznaczenia::Zaznaczony : TStanZaznaczenia::Niezaznaczony;
    }
    void setCheckState(TStanZaznaczenia s) override
    {
        if (!w_)
            return;
        if (auto* c = qobject_cast<QCheckBox*>(w_.data())) {
            if (s == TStanZaznaczenia::Szary)
                c->setTristate(true);
            c->setCheckState(s == TStanZaznaczenia::Szary       ? Qt::PartiallyChecked
                             : s == TStanZaznaczenia::Zaznaczony ? Qt::Checked
                                                                 : Qt::Unchecked);
            return;
        }
        w_->setChecked(s == TStanZaznaczenia::Zaznaczony);
    }
    // The click handler without the toggle of a real click.
    void click() override
    {
        if (w_)
            Q_EMIT w_->clicked(w_->isChecked());
    }
};

class DateControl final : public Adapter<QDateEdit> {
public:
    using Adapter::Adapter;
    QDate date() const override { return w_ ? w_->date() : QDate(); }
    void setDate(const QDate& d) override
    {
        if (w_)
            w_->setDate(d);
    }
};

class ComboControl final : public Adapter<QComboBox> {
public:
    using Adapter::Adapter;
    int index() const override { return w_ ? w_->currentIndex() : -1; }
    void setIndex(int i) override
    {
        if (w_)
            w_->setCurrentIndex(i < w_->count() ? i : -1);
    }
};

class ListControl final : public Adapter<QListWidget> {
public:
    using Adapter::Adapter;
    int index() const override { return w_ ? w_->currentRow() : -1; }
    void setIndex(int i) override
    {
        if (w_)
            w_->setCurrentRow(i < w_->count() ? i : -1);
    }
};

} // namespace

std::unique_ptr<FieldControl> KontrolkaPola(QWidget* widget)
{
    if (auto* w = qobject_cast<QLineEdit*>(widget))
        return std::make_unique<LineEditControl>(w);
    if (auto* w = qobject_cast<QPlainTextEdit*>(widget))
        return std::make_unique<PlainTextControl>(w);
    if (auto* w = qobject_cast<QTextEdit*>(widget))
        return std::make_unique<TextEditControl>(w);
    if (auto* w = qobject_cast<QCheckBox*>(widget))
        return std::make_unique<ButtonControl>(w);
    if (auto* w = qobject_cast<QRadioButton*>(widget))
        return std::make_unique<ButtonControl>(w);
    if (auto* w = qobject_cast<QDateEdit*>(widget))
        return std::make_unique<DateControl>(w);
    if (auto* w = qobject_cast<QComboBox*>(widget))
        return std::make_unique<ComboControl>(w);
    if (auto* w = qobject_cast<QListWidget*>(widget))
        return std::make_unique<ListControl>(w);
    throw Exception(QStringLiteral("Nieobsługiwany typ kontrolki pola ")
                    + (widget ? widget->objectName() : QString()));
}

} // namespace qx
