// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/viewers.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/errors/exception.h"
#include "core/rights/rights.h"
#include "framework/forms/form_services.h"
#include "framework/forms/widgets.h"
#include "core/messages/messages.h"
#include "framework/tree_grid/field_texts.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx {

TUslugiFormatek UslugiFormatek;
int KierunekBiezacegoZapisu = 0;

void PokazBrakUslugi()
{
    PokazNiedostepnaFunkcje();
}

void PokazEDokumentyObiektu(int typ, int id, int rodzaj)
{
    UslugiFormatek.PokazEDokumentyObiektu.wywolaj(typ, id, rodzaj);
}

TRecordViewer::TRecordViewer(QWidget* parent) : QFrame(parent), VLE(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("RecordViewer"));
    VLE->setObjectName(QStringLiteral("VLE"));
    VLE->setColumnCount(2);
    VLE->setHeaderLabels({QStringLiteral("Kolumna"), QStringLiteral("Wartość")});
    VLE->setColumnWidth(0, 108);
    VLE->setColumnWidth(1, 182);
    VLE->setRootIsDecorated(false);
    VLE->setUniformRowHeights(true);
    VLE->setSelectionBehavior(QAbstractItemView::SelectRows);
    VLE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VLE->header()->setSectionsMovable(true);
    VLE->header()->setStretchLastSection(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(VLE);
}

void TRecordViewer::PokazRekord(const TDataSet& rekord)
{
    VLE->clear();
    if (rekord.Eof())
        return;
    for (int i = 0; i < rekord.FieldCount(); ++i) {
        const QVariant v = rekord.Field(i).Value();
        auto* wiersz = new QTreeWidgetItem(VLE);
        wiersz->setText(0, rekord.FieldName(i));
        wiersz->setText(1, TekstPolaLubNull(v, TypWartosci(v).value_or(TypPola::Tekst)));
    }
}

TFmRecordViewer::TFmRecordViewer(QWidget* owner) : QDialog(owner), RecordViewer(new TRecordViewer(this))
{
    setObjectName(QStringLiteral("FmRecordViewer"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(422, 362);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(RecordViewer);
}

TFXMLViewer::TFXMLViewer(QWidget* owner) : QDialog(owner), CppWebBrowser1(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("FXMLViewer"));
    setWindowTitle(QStringLiteral("Plik XML"));
    resize(874, 630);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    CppWebBrowser1->setFocusPolicy(Qt::ClickFocus);
    CppWebBrowser1->setOpenLinks(false);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(CppWebBrowser1, 1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(49);
    auto* dol = new QHBoxLayout(panel);
    dol->addStretch(1);
    auto* zamknij = new TQXButton(QStringLiteral("Zamknij"), panel);
    zamknij->setObjectName(QStringLiteral("QXBitBtn1"));
    zamknij->setDefault(true);
    dol->addWidget(new QLabel(QStringLiteral("Esc"), panel));
    dol->addWidget(zamknij);
    uklad->addWidget(panel);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFXMLViewer::Navigate(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Shown as text: the file comes from outside and is never rendered.
    CppWebBrowser1->setPlainText(QString::fromUtf8(f.readAll()));
    return true;
}

void PokazXMLEDeklaracji(int id)
{
    if (!DataM)
        return;
    const QVariantMap p{{QStringLiteral("id"), id}};
    {
        qx::db::Result r = DataM->BrowseConnection.Execute(
            QStringLiteral("select w.UdzialowiecProgramFirma * d.ID_UDZIALOWCA from RV_DEKLARACJA d, "
                           "RV_WZORZEC_DEKLARACJI w where w.ID = d.ID_WZORCA and d.ID = :id"),
            p);
        if (!r.eof())
            SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.PokazEDwXML"), true, r.value(0).toInt());
    }
    QString xml;
    {
        qx::db::Result r = DataM->BrowseConnection.Execute(
            QStringLiteral("select E_DEKLARACJA from RV_DEKLARACJA where ID = :id"), p);
        if (!r.eof())
            xml = r.value(0).toString();
    }
    if (xml.isEmpty()) {
        PokazKomunikat(QStringLiteral("Dokument XML nie został utworzony"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    const QString plik = DataM->TempDir() + QStringLiteral("%1.xml").arg(id, 8, 10, QLatin1Char('0'));
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml.toUtf8()) < 0)
        throw Exception(QStringLiteral("Nie można zapisać pliku ") + QDir::toNativeSeparators(plik));
    f.close();
    struct Usun {
        QString plik;
        ~Usun() { QFile::remove(plik); }
    } usun{plik};
    TFXMLViewer podglad;
    podglad.Navigate(plik);
    podglad.exec();
}

} // namespace qx
