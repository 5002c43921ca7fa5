// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "core/session/session_records.h"

#include <QStatusBar>

namespace qx {

TFMain::TFMain()
    : mdi_(new QMdiArea(this)), baza_(new QLabel(this))
{
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(ProgramTitle);
    setCentralWidget(mdi_);
    auto* miesiac = new QLabel(QStringLiteral("Aktualny miesiac "), this);
    miesiac->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    miesiac->setMinimumWidth(90);
    statusBar()->addWidget(miesiac);
    statusBar()->addWidget(baza_, 1);
    resize(1024, 700);
}

void TFMain::PokazBaze(const QString& serwer, const QString& baza)
{
    baza_->setText(serwer + QStringLiteral(" / ") + baza);
}

} // namespace qx
