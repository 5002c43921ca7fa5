// SPDX-License-Identifier: GPL-3.0-or-later
// The chart "KsiegaRokWykres": the months' revenue and costs as bars.
#include "book_browse/prints/book_reports.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "framework/object_type_registry.h"
#include "parts.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace qx::book_browse_ui {

namespace {

class TWykresMiesiecy : public QWidget {
public:
    TWykresMiesiecy(QList<book_browse::MiesiacWykresu> dane, QWidget* parent) : QWidget(parent), dane_(std::move(dane))
    {
        setMinimumSize(640, 360);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QRect pole = rect().adjusted(70, 20, -20, -40);
        p.setPen(Qt::black);
        p.drawLine(pole.bottomLeft(), pole.bottomRight());
        p.drawLine(pole.bottomLeft(), pole.topLeft());
        Currency najwiecej;
        for (const auto& m : dane_)
            najwiecej = std::max({najwiecej, m.Przychod, m.Koszty});
        if (dane_.isEmpty() || najwiecej <= Currency())
            return;
        const double skala = pole.height() / najwiecej.toDouble();
        const double szer = double(pole.width()) / dane_.size();
        p.drawText(QRect(0, pole.top() - 10, 66, 20), Qt::AlignRight, FormatujKwote(najwiecej, 0));
        for (int i = 0; i < dane_.size(); ++i) {
            const auto& m = dane_[i];
            const double x = pole.left() + i * szer;
            const double hp = std::max(0.0, m.Przychod.toDouble() * skala);
            const double hk = std::max(0.0, m.Koszty.toDouble() * skala);
            p.fillRect(QRectF(x + szer * 0.1, pole.bottom() - hp, szer * 0.4, hp), QColor(40, 110, 200));
            p.fillRect(QRectF(x + szer * 0.5, pole.bottom() - hk, szer * 0.4, hk), QColor(210, 80, 60));
            p.drawText(QRectF(x, pole.bottom() + 4, szer, 20), Qt::AlignCenter,
                       FormatujDate(QDate(2000, std::clamp(m.Miesiac, 1, 12), 1), u"MMMM").left(3));
        }
        p.drawText(QRect(pole.left(), rect().bottom() - 18, pole.width(), 18), Qt::AlignCenter,
                   QStringLiteral("Przychód / Koszty"));
    }

private:
    QList<book_browse::MiesiacWykresu> dane_;
};

void pokazWykres(const QVariant& dane)
{
    if (!DataM)
        return;
    const QVariantList d = dane.toList();
    QDialog okno;
    okno.setObjectName(QStringLiteral("FWykres"));
    okno.setWindowTitle(d.value(5).toString().section(QStringLiteral("\r\n"), 0, 0));
    auto* uklad = new QVBoxLayout(&okno);
    auto* tytul = new QLabel(d.value(5).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), &okno);
    uklad->addWidget(tytul);
    QList<book_browse::MiesiacWykresu> miesiace = book_browse::DaneWykresuKsiegi(DataM->BrowseConnection.Physical(), d);
    // Empty axes alone would look like a fault.
    if (std::none_of(miesiace.cbegin(), miesiace.cend(), [](const book_browse::MiesiacWykresu& m) {
            return m.Przychod > Currency() || m.Koszty > Currency();
        })) {
        auto* brak = new QLabel(QStringLiteral("Brak danych do wykresu: w wybranych miesiącach roku ")
                                    + d.value(0).toString() + QStringLiteral(" nie ma żadnych kwot."),
                                &okno);
        brak->setObjectName(QStringLiteral("LBrakDanych"));
        brak->setWordWrap(true);
        uklad->addWidget(brak);
    }
    uklad->addWidget(new TWykresMiesiecy(std::move(miesiace), &okno), 1);
    okno.exec();
}

} // namespace

void registerPrintTypes(ObjectTypeRegistry&)
{
    ReportDefinition r;
    r.name = QStringLiteral("KsiegaRokWykres");
    r.caption = QStringLiteral("Zestawienie roczne - wykres");
    r.chart = pokazWykres;
    Reports().add(std::move(r));
}

} // namespace qx::book_browse_ui
