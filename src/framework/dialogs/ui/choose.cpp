// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/choose.h"

#include "framework/forms/modal_result.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace qx {

// Builds a fixed-size question dialog and turns its two buttons, or closing it, into a modal
// result. The constructor lays out placeholder texts and publishes the form through this pointer,
// the caller replaces the texts, and ShowModal blocks until done() is called with the answer. The
// pointer follows the form constructed last and is cleared by that form's destructor.
TFChoose* FChoose = nullptr;

TFChoose::TFChoose(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FChoose"));
    setWindowTitle(QStringLiteral("FChoose"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    auto* siatka = new QGridLayout(this);
    // Ties the window to the size its content asks for, so texts and button widths set after
    // construction still resize it.
    siatka->setSizeConstraint(QLayout::SetFixedSize);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    siatka->addWidget(Image1, 0, 0, 4, 1, Qt::AlignTop);
    auto etykieta = [this](const char* nazwa) {
        auto* l = new QLabel(QString::fromLatin1(nazwa), this);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    Label1 = etykieta("Label1");
    Label2 = etykieta("Label2");
    Label3 = etykieta("Label3");
    Label4 = etykieta("Label4");
    // A hidden widget takes no room in the grid; the caller can show it when a fourth line is
    // needed.
    Label4->hide();
    siatka->addWidget(Label1, 0, 1);
    siatka->addWidget(Label2, 1, 1);
    siatka->addWidget(Label3, 2, 1);
    siatka->addWidget(Label4, 3, 1);
    auto* przyciski = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    przyciski->addWidget(Button1);
    przyciski->addStretch(1);
    przyciski->addWidget(Button2);
    siatka->addLayout(przyciski, 4, 0, 1, 2);
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrNo); });
    FChoose = this;
}

TFChoose::~TFChoose()
{
    // With two forms alive the pointer belongs to the later one, so destroying the earlier must
    // not clear it.
    if (FChoose == this)
        FChoose = nullptr;
}

int TFChoose::ShowModal()
{
    return exec();
}

void TFChoose::reject()
{
    // The inherited reject would end with QDialog::Rejected, which is 0, instead of the Cancel
    // result.
    done(mrCancel);
}

void TFChoose::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centred on the owner.
    if (QWidget* w = parentWidget())
        move(w->window()->geometry().center() - rect().center());
}

} // namespace qx
