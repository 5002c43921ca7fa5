// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_ui/object_properties_frame.h"
#include <QLabel>
#include <QVBoxLayout>

namespace qx::search_ui {

TFrWlasciwosciObiektu::TFrWlasciwosciObiektu(QWidget* parent)
    : QFrame(parent), stan_(LiczbaKategorii, u'0')
{
    setObjectName(QStringLiteral("FrWlasciwosciObiektu"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(120);
    resize(200, height());
    auto* uklad = new QVBoxLayout(this);
    lbInformacja = new QLabel(QStringLiteral("Ta funkcja nie jest jeszcze dostępna."), this);
    lbInformacja->setObjectName(QStringLiteral("lbInformacja"));
    lbInformacja->setWordWrap(true);
    lbInformacja->setAlignment(Qt::AlignCenter);
    uklad->addWidget(lbInformacja, 1);
}

void TFrWlasciwosciObiektu::PokazObiekt(int typ, int id, bool wymus)
{
    if (!wymus && typ == typ_ && id == id_)
        return;
    typ_ = typ;
    id_ = id;
    ++pokazan_;
}

QString TFrWlasciwosciObiektu::PobierzStanKategorii() const
{
    return stan_;
}

void TFrWlasciwosciObiektu::UstawStanKategorii(const QString& stan)
{
    const QString czesc = stan.left(LiczbaKategorii);
    for (qsizetype i = 0; i < czesc.size(); ++i)
        stan_[i] = czesc.at(i) == u'1' ? u'1' : u'0';
}

} // namespace qx::search_ui
