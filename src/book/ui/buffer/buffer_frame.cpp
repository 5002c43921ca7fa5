// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/buffer/buffer_frame.h"
#include "book/buffer/buffer_counter.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/browser/browser.h"
#include "framework/grid/db_grid.h"
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace qx::book_ui {

TFIleWBuforzeFr::TFIleWBuforzeFr(TFBrowser* owner) : QFrame(owner), Przegladarka(owner)
{
    setObjectName(QStringLiteral("IleWBuforze"));
    setFixedSize(213, 29);
    sbBufor = new QToolButton(this);
    sbBufor->setObjectName(QStringLiteral("sbBufor"));
    sbBufor->setCheckable(true);
    sbBufor->setAutoRaise(true);
    sbBufor->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbBufor->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sbBufor->setGeometry(2, 3, 207, 24);
    connect(sbBufor, &QToolButton::clicked, this, [this] { sbBuforClick(); });
}

void TFIleWBuforzeFr::Odswiez(const QString& kolumnaDaty, int idRejestru, const QDate& od, const QDate& doDnia,
                              const QVariantMap& wartosciKolumny)
{
    DataOd = od;
    DataDo = doDnia;
    KolumnaDaty = kolumnaDaty;
    IdRejestru = idRejestru;
    const int ile = qx::book::IleWBuforze(DataM->EditConnection.Physical(), AktualnaFirma.Id, KolumnaDaty, IdRejestru,
                                          DataOd, DataDo, wartosciKolumny);
    sbBufor->setText(qx::book::PodpisBufora(ile, DataOd, DataDo));
    if (ile == 0) {
        // Nothing left to narrow to: the owner's list shows all again.
        const bool wcisniety = sbBufor->isChecked();
        sbBufor->setChecked(false);
        hide();
        if (wcisniety && Przegladarka) {
            Przegladarka->BrowseDataSet.SqlMainFilter = qx::book::FiltrBezBufora(Przegladarka->BrowseDataSet.SqlMainFilter);
            odswiezListe();
        }
        return;
    }
    show();
}

void TFIleWBuforzeFr::sbBuforClick()
{
    FiltrBufora = qx::book::FiltrBufora;
    if (!Przegladarka)
        return;
    QString& filtr = Przegladarka->BrowseDataSet.SqlMainFilter;
    filtr = sbBufor->isChecked() ? qx::book::FiltrZBuforem(filtr) : qx::book::FiltrBezBufora(filtr);
    odswiezListe();
}

void TFIleWBuforzeFr::odswiezListe()
{
    if (Przegladarka->DBGrid)
        Przegladarka->DBGrid->RefreshIt();
}

} // namespace qx::book_ui
