// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/summing/summing_dialog.h"
#include "core/common/formatter.h"
#include "book_browse/summing/book_summing.h"
#include "book_browse/summing/vat_summing.h"
#include "core/common/tax_periods.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "platform/db/connection.h"
#include "shell/context/working_period.h"
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::book_browse_ui {

namespace {

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}


} // namespace

QGroupBox* UtworzWyborVAT(QWidget* rodzic, Qt::Orientation kierunek, QRadioButton*& nalezny,
                          QRadioButton*& naliczony)
{
    auto* pole = new QGroupBox(QStringLiteral(" Sumowanie dla "), rodzic);
    pole->setObjectName(QStringLiteral("GVAT"));
    auto* lv = new QBoxLayout(kierunek == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, pole);
    nalezny = new QRadioButton(QStringLiteral("VAT należny"), pole);
    nalezny->setObjectName(QStringLiteral("BNalezny"));
    naliczony = new QRadioButton(QStringLiteral("VAT naliczony"), pole);
    naliczony->setObjectName(QStringLiteral("BNaliczony"));
    nalezny->setChecked(true);
    lv->addWidget(nalezny);
    lv->addWidget(naliczony);
    pole->hide();
    return pole;
}

QDateEdit* UtworzPoleDatySumowania(const char* nazwa, QWidget* rodzic)
{
    auto* e = new QDateEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setDisplayFormat(FormatPolaDaty);
    e->setCalendarPopup(true);
    return e;
}

QGroupBox* UtworzWyborSumowanychDokumentow(QWidget* rodzic, QButtonGroup*& grupa)
{
    auto* pole = new QGroupBox(QStringLiteral("Sumuj dokumenty"), rodzic);
    pole->setObjectName(QStringLiteral("rgJakieSumowac"));
    grupa = new QButtonGroup(pole);
    auto* lr = new QVBoxLayout(pole);
    const QString pozycje[] = {QStringLiteral("zaksięgowane"), QStringLiteral("niezaksięgowane (w buforze)")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(pozycje[i], pole);
        r->setObjectName(QStringLiteral("rgJakieSumowac%1").arg(i));
        grupa->addButton(r, i);
        lr->addWidget(r);
    }
    grupa->button(0)->setChecked(true);
    return pole;
}

QGroupBox* UtworzZakresSumowania(QWidget* rodzic, Qt::Orientation kierunek, QDateEdit*& od, QDateEdit*& doDnia)
{
    auto* pole = new QGroupBox(QStringLiteral("Sumowanie"), rodzic);
    pole->setObjectName(QStringLiteral("GSumowanie"));
    auto* siatka = new QGridLayout(pole);
    od = UtworzPoleDatySumowania("EDataOd", pole);
    doDnia = UtworzPoleDatySumowania("EDataDo", pole);
    auto* lOd = new QLabel(QStringLiteral("Od"), pole);
    lOd->setBuddy(od);
    auto* lDo = new QLabel(QStringLiteral("Do"), pole);
    lDo->setBuddy(doDnia);
    const bool obok = kierunek == Qt::Horizontal;
    siatka->addWidget(lOd, 0, 0);
    siatka->addWidget(od, 0, 1);
    siatka->addWidget(lDo, obok ? 0 : 1, obok ? 2 : 0);
    siatka->addWidget(doDnia, obok ? 0 : 1, obok ? 3 : 1);
    return pole;
}

void UstawZakresRoboczy(QDateEdit* od, QDateEdit* doDnia, int idRejestru)
{
    const int rok = OkresRoboczy.Rok;
    const int miesiac = OkresRoboczy.Miesiac;
    if (AktualnaFirma.KwartalnyVAT != 0 && idRejestru > 0 && miesiac >= 1 && miesiac <= 12) {
        od->setDate(PoczatekOkresuKwartalnego(rok, miesiac));
        doDnia->setDate(PoczatekNastepnegoOkresuKwartalnego(rok, miesiac).addDays(-1));
    } else {
        od->setDate(OkresRoboczy.Data);
        doDnia->setDate(OkresRoboczy.KoniecMiesiaca);
    }
}

TFZapisyKonfiguracjaSum::TFZapisyKonfiguracjaSum(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FZapisyKonfiguracjaSum"));
    setWindowTitle(QStringLiteral("Sumowanie miesięczne"));
    BOK->setText(QStringLiteral("Oblicz"));
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* uklad = new QVBoxLayout(Klient);

    GSumowanie = UtworzZakresSumowania(Klient, Qt::Horizontal, EDataOd, EDataDo);
    rgJakieSumowac = UtworzWyborSumowanychDokumentow(GSumowanie, bgJakieSumowac);
    static_cast<QGridLayout*>(GSumowanie->layout())->addWidget(rgJakieSumowac, 1, 0, 1, 4);
    uklad->addWidget(GSumowanie);

    GVAT = UtworzWyborVAT(Klient, Qt::Horizontal, BNalezny, BNaliczony);
    uklad->addWidget(GVAT);
}

int TFZapisyKonfiguracjaSum::JakieSumowac() const
{
    return bgJakieSumowac->checkedId();
}

void TFZapisyKonfiguracjaSum::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFZapisyKonfiguracjaSum::FormShow()
{
    EDataOd->setFocus();
    if (IdRejestru == -1)
        return;
    UstawZakresRoboczy(EDataOd, EDataDo, IdRejestru);
}

int TFZapisyKonfiguracjaSum::WykonajSumowanie(const QString& caption, int idRejestru)
{
    setWindowTitle(caption);
    IdRejestru = idRejestru;
    if (idRejestru > 0) {
        auto r = polaczenie().exec(QStringLiteral("SELECT WARIANT_VAT7, NAZWA FROM RV_REJESTR_VAT WHERE ID = ?"),
                                   qx::db::Params(QVariantList{idRejestru}));
        if (!r.eof()) {
            WariantVat7 = r.value(0).toInt();
            NazwaRejestru = r.value(1).toString();
        }
    }
    if (WariantVat7 == 4 || WariantVat7 == 5) {
        GVAT->show();
    } else {
        GVAT->hide();
        adjustSize();
    }
    const int wynik = exec();
    if (wynik != mrOk)
        return wynik;
    {
        TWaitCursor klepsydra;
        if (idRejestru == 0) {
            if (!SumujKsiege())
                return 0;
        } else {
            const qx::book_browse::ZadanieSumowaniaVAT z{AktualnaFirma.Id,   AktualnaFirma.NazwaPelna, idRejestru,
                                                         NazwaRejestru,      WariantVat7,              EDataOd->date(),
                                                         EDataDo->date(),    JakieSumowac() == 1,
                                                         AktualnaFirma.MalyPodatnik != 0};
            const bool nalezny = (WariantVat7 == 4 || WariantVat7 == 5) && BNalezny->isChecked();
            Wyniki().Memo->clear();
            DopiszLinie(Wyniki().Memo, WariantVat7 == 1 ? qx::book_browse::SumujRejestrSprzedazy(polaczenie(), z)
                                       : nalezny        ? qx::book_browse::SumujVATNalezny(polaczenie(), z)
                                                        : qx::book_browse::SumujRejestrZakupu(polaczenie(), z));
        }
    }
    TFWyniki& w = Wyniki();
    w.Panel1->setVisible(true);
    const QString tytul = idRejestru != 0
                              ? QStringLiteral("Sumowanie rejestru VAT")
                              : qx::book_browse::TytulSumowania(RodzajEwidencji(AktualnaFirma.Id, EDataOd->date().year()));
    if (!tytul.isEmpty())
        w.setWindowTitle(tytul);
    w.Pokaz();
    return mrOk;
}

int TFZapisyKonfiguracjaSum::WybierzZakresDat(const QString& caption, QDate& od, QDate& doDnia)
{
    setWindowTitle(caption);
    IdRejestru = -1;
    GVAT->hide();
    EDataOd->setDate(od);
    EDataDo->setDate(doDnia);
    const int wynik = exec();
    od = EDataOd->date();
    doDnia = EDataDo->date();
    return wynik;
}

bool TFZapisyKonfiguracjaSum::SumujKsiege()
{
    const QDate od = EDataOd->date();
    qx::book_browse::ZadanieSumowania z;
    z.IdFirmy = AktualnaFirma.Id;
    z.NazwaFirmy = AktualnaFirma.NazwaPelna;
    z.Od = od;
    z.Do = EDataDo->date();
    z.Bufor = JakieSumowac() == 1;
    z.NowyWzor = NowyWzorKPiR(od.year());
    const qx::book_browse::WynikSumowania w = qx::book_browse::SumujKsiege(polaczenie(), z);
    if (!w.Odmowa.isEmpty()) {
        PokazKomunikat(w.Odmowa, QStringLiteral("Błąd"), MB_ICONERROR);
        return false;
    }
    if (w.BrakStawek)
        PokazKomunikat(QStringLiteral("Nie zdefiniowano stawek ryczałtu dla tego roku !"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
    TFWyniki& okno = Wyniki();
    okno.Memo->clear();
    if (!w.Tytul.isEmpty())
        okno.setWindowTitle(w.Tytul);
    DopiszLinie(okno.Memo, w.Linie);
    return true;
}

void TFZapisyKonfiguracjaSum::DrukujWiersz(QTextEdit* edit, const QString& stawka, const std::array<Currency, 3>& netto,
                                           const std::array<Currency, 3>& vat, int maVat, int jakDrukowac)
{
    DopiszLinie(edit, qx::book_browse::LinieWiersza(stawka, netto, vat, maVat, jakDrukowac));
}

void DopiszLinie(QTextEdit* edit, const QList<qx::book_browse::LiniaRaportu>& linie)
{
    const QColor kolor = QApplication::palette().color(QPalette::WindowText);
    for (const auto& l : linie) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        if (l.ZastepujeOstatnia)
            ZamienLinieRichEdit(edit, 1, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
        else
            DodajLinieRichEdit(edit, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
}

int WykonajSumowanie(QWidget* owner, const QString& caption, int idRejestru)
{
    TFZapisyKonfiguracjaSum d(owner);
    return d.WykonajSumowanie(caption, idRejestru);
}

int WybierzZakresDat(QWidget* owner, const QString& caption, QDate& od, QDate& doDnia)
{
    TFZapisyKonfiguracjaSum d(owner);
    return d.WybierzZakresDat(caption, od, doDnia);
}

} // namespace qx::book_browse_ui
