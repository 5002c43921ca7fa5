// SPDX-License-Identifier: GPL-3.0-or-later
// The financial-document form (type 36) as far as the settlements ask: in
// add mode it takes NowyDokumentFinansowy, locks the entries to settle and
// settles them into the new document when saved.
#include "book/settlement/browsers.h"
#include "book/settlement/settlement.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "finance/financial_documents.h"
#include "finance_ui/registration.h"
#include "framework/browser/record_services.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/report_registry.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace qx::finance_ui {

using namespace qx::finance;

namespace {

// How long the form waits for an entry another user holds.
constexpr int LimitBlokadySekund = 5;

class TFDokumentFinansowy : public TFFormatkaEdit {
public:
    explicit TFDokumentFinansowy(QWidget* owner) : TFFormatkaEdit(owner)
    {
        setObjectName(QStringLiteral("FDokumentFinansowy"));
        auto* f = new QFormLayout(Klient);
        ENumer = new QLineEdit(Klient);
        ENumer->setMaxLength(30);
        EData = new QDateEdit(Klient);
        EData->setCalendarPopup(true);
        ETyp = new QComboBox(Klient);
        for (int t : {PrzelewWychodzacy, PrzelewPrzychodzacy, Kompensata})
            ETyp->addItem(NazwaTypu(t), t);
        EKwota = new QLineEdit(Klient);
        ETytulem = new QLineEdit(Klient);
        ETytulem->setMaxLength(200);
        LPlatnik = new QLabel(Klient);
        LZapisy = new QLabel(Klient);
        CDrukuj = new QCheckBox(QStringLiteral("Wydrukuj po dodaniu"), Klient);
        BWybierz = new QPushButton(QStringLiteral("Wybierz"), Klient);
        BWybierz->setObjectName(QStringLiteral("BWybierz"));
        connect(BWybierz, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BWybierzClick(); }); });
        f->addRow(QStringLiteral("Numer"), ENumer);
        f->addRow(QStringLiteral("Data"), EData);
        f->addRow(QStringLiteral("Rodzaj"), ETyp);
        f->addRow(QStringLiteral("Kwota"), EKwota);
        f->addRow(QStringLiteral("Tytułem"), ETytulem);
        f->addRow(QStringLiteral("Płatnik"), LPlatnik);
        f->addRow(QStringLiteral("Rozliczane zapisy"), LZapisy);
        f->addRow(QStringLiteral("Pozostało"), LPozostalo = new QLabel(Klient));
        f->addRow(BWybierz);
        f->addRow(CDrukuj);
        connect(EKwota, &QLineEdit::textChanged, this, [this] { WykonajZKomunikatem([this] { PokazPozostalo(); }); });
    }

    // Picks further open entries of the payer for what is left of the
    // amount.
    void BWybierzClick()
    {
        const Currency zostalo = Pozostalo();
        if (zostalo == Currency())
            return;
        book::WyborRozrachunkow.KwotaDoRozliczenia = zostalo;
        book::WyborRozrachunkow.KierunekRozliczenia = KierunekTypu(ETyp->currentData().toInt()) == 1 ? 1 : 2;
        book::WyborRozrachunkow.TypKontrahentaRozliczenia = dokument_.TypKontrahenta;
        QStringList wybrane;
        const QString jeden = SelectFromBrowser(book::TypWyboruRozrachunkow, QStringLiteral("0"), Polecenie, true,
                                                dokument_.IdKontrahenta, &wybrane);
        if (wybrane.isEmpty() && jeden != QLatin1String("0"))
            wybrane << jeden;
        for (int id : book::LiczbyListy(wybrane.join(u',')))
            if (id != 0 && !zapisy_.contains(id))
                zapisy_ << id;
        PokazZapisy();
    }

protected:
    void PrepareForm(bool) override
    {
        const int id = NoweRekordy.IdDokumentuFinansowego;
        auto& c = Polecenie->Connection->Physical();
        const int biezacy = trybEdycji() == 2 && Rekord && !Rekord->Eof() ? Rekord->Field(0).AsInteger() : id;
        if (biezacy > 0) {
            dokument_ = WczytajDokument(c, biezacy);
        } else {
            // Opened without its add procedure: the row is made on save.
            dokument_ = {};
            dokument_.IdFirmy = AktualnaFirma.Id;
        }
        UstawIdObiektu(dokument_.Id);
        zapisy_.clear();
        if (trybEdycji() == 1) {
            setWindowTitle(QStringLiteral("Nowy dokument finansowy"));
            auto& n = book::NowyDokumentFinansowy;
            dokument_.Kwota = n.Kwota;
            dokument_.Tytulem = n.Tytulem;
            dokument_.TypKontrahenta = n.TypPlatnika;
            dokument_.IdKontrahenta = n.IdPlatnika;
            if (n.IdTypu != 0)
                dokument_.IdTypu = n.IdTypu;
            dokument_.Data = QDate::currentDate();
            zapisy_ = n.Zapisy;
            zPoziomuRejestru_ = n.ZPoziomuRejestru;
            n.IdTypu = 0;
            n.IdPlatnika = 0;
            n.Zapisy.clear();
        } else {
            setWindowTitle(QStringLiteral("Dokument finansowy"));
        }
        ENumer->setText(dokument_.Numer);
        EData->setDate(dokument_.Data.isValid() ? dokument_.Data : QDate::currentDate());
        ETyp->setCurrentIndex(std::max(0, ETyp->findData(dokument_.IdTypu)));
        EKwota->setText(FormatujKwote(dokument_.Kwota));
        ETytulem->setText(dokument_.Tytulem);
        LPlatnik->setText(dokument_.TypKontrahenta + u' ' + QString::number(dokument_.IdKontrahenta));
        CDrukuj->setChecked(book::DrukujDokumentFinansowyPoDodaniu);
        // The entries are held until the document is saved or cancelled.
        PokazZapisy();
        BWybierz->setVisible(trybEdycji() == 1);
    }

    Currency kwotaWpisana() const
    {
        QString t = EKwota->text();
        t.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
        return Currency::parse(t).value_or(Currency());
    }

    // What the amount leaves after the listed entries, each up to its
    // remaining amount.
    Currency Pozostalo() const
    {
        Currency zostalo = kwotaWpisana();
        for (const auto& z : wybrane_) {
            const Currency r = z.Pozostalo.abs();
            zostalo -= std::min(r, zostalo);
        }
        return zostalo;
    }

    void PokazPozostalo()
    {
        LPozostalo->setText(FormatujKwote(Pozostalo()));
        BWybierz->setEnabled(Pozostalo() != Currency() && ETyp->currentData().toInt() != Kompensata);
    }

    void PokazZapisy()
    {
        wybrane_ = ZablokujZapisy(Polecenie->Connection->Physical(), zapisy_, zPoziomuRejestru_, LimitBlokadySekund);
        QStringList numery;
        for (const auto& w : wybrane_)
            numery << w.NrDokumentu;
        LZapisy->setText(numery.join(QStringLiteral(", ")));
        PokazPozostalo();
    }

    void ApplyChanges(TCommand& p) override
    {
        auto& c = p.Connection->Physical();
        QString t = EKwota->text();
        t.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
        const auto kwota = Currency::parse(t);
        if (!kwota || *kwota < Currency())
            throw EMessOut(EKwota, nullptr, QStringLiteral("Nieprawidłowa kwota dokumentu"), {}, 0);
        dokument_.Numer = ENumer->text().trimmed();
        dokument_.Data = EData->date();
        dokument_.IdTypu = ETyp->currentData().toInt();
        dokument_.Kwota = *kwota;
        dokument_.Tytulem = ETytulem->text();
        if (dokument_.Id <= 0) {
            auto r = c.exec(QStringLiteral("exec RV_DokumentFinansowyDodaj :firma"),
                            QVariantMap{{QStringLiteral("firma"), dokument_.IdFirmy}});
            dokument_.Id = r.eof() ? 0 : r.value(0).toInt();
            UstawIdObiektu(dokument_.Id);
        }
        ZapiszDokument(c, dokument_);
        if (trybEdycji() == 1 && !zapisy_.isEmpty())
            RozliczZapisy(c, dokument_, ZablokujZapisy(c, zapisy_, zPoziomuRejestru_, LimitBlokadySekund));
        book::DrukujDokumentFinansowyPoDodaniu = CDrukuj->isChecked();
        WykonajPolecenie = false;
    }

private:
    QLineEdit* ENumer;
    QDateEdit* EData;
    QComboBox* ETyp;
    QLineEdit* EKwota;
    QLineEdit* ETytulem;
    QLabel* LPlatnik;
    QLabel* LZapisy;
    QCheckBox* CDrukuj;
    QPushButton* BWybierz;
    QLabel* LPozostalo;
    TDokumentFinansowy dokument_;
    QList<TZapisDoRozliczenia> wybrane_;
    QList<int> zapisy_;
    bool zPoziomuRejestru_ = false;
};

// The transfer form of a document.
void dokumentFinansowy(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    if (!DataM)
        return;
    const TDokumentFinansowy d = WczytajDokument(DataM->BrowseConnection.Physical(), p.value(0).toInt());
    c.insertHtml(QStringLiteral("<h3>") + NazwaTypu(d.IdTypu).toHtmlEscaped() + QStringLiteral(" ") +
                 d.Numer.toHtmlEscaped() + QStringLiteral("</h3>"));
    c.insertText(QStringLiteral("Data: ") + FormatujDate(d.Data, u"yyyy-MM-dd") + QStringLiteral("\nKwota: ") +
                 FormatujKwote(d.Kwota) + QStringLiteral("\nTytułem: ") + d.Tytulem + u'\n');
}

} // namespace

void registerFinancialDocumentForm(ObjectTypeRegistry& registry)
{
    ReportDefinition r;
    r.name = QStringLiteral("DokumentFinansowy");
    r.document = dokumentFinansowy;
    Reports().add(std::move(r));
    book::DrukujDokumentFinansowy = [](int id) { PrintReport(QStringLiteral("DokumentFinansowy"), 0, {id}, true); };
    registry.registerEditForm(TypDokumentuFinansowego,
                              [](QObject* o) { return new TFDokumentFinansowy(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::finance_ui
