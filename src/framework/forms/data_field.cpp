// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/data_field.h"

#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"

namespace qx {

int RokRoboczy()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac.year() : 2003;
}

namespace {

void pokazDate(const TDataField& pole, const QDate& data, bool jest)
{
    pole.Kontrolka->setDate(jest ? data : DataBezWartosci());
    if (pole.KontrolkaPomocnicza) {
        pole.KontrolkaPomocnicza->setChecked(jest);
        pole.KontrolkaPomocnicza->click();
    }
}

void wczytajPole(const TDataField& pole, const TDataSet& rekord)
{
    const QChar rodzaj = pole.Rodzaj.toLower();
    const auto pobierz = [&] { return rekord.FieldByName(pole.Kolumna.toUpper()); };
    switch (rodzaj.unicode()) {
    case 'a':
        pole.Kontrolka->setText(pobierz().AsString());
        break;
    case 't':
        pole.Kontrolka->setText(pobierz().AsString().trimmed());
        break;
    case 's':
        *pole.ZmiennaTekst = pobierz().AsString();
        break;
    case 'b':
        pole.Kontrolka->setChecked(pobierz().AsBoolean());
        break;
    case 'p':
        pole.Kontrolka->setChecked(pobierz().AsInteger() > 0);
        break;
    case 'n': {
        const TField f = pobierz();
        pole.Kontrolka->setCheckState(f.IsNull() ? TStanZaznaczenia::Szary
                                      : f.AsBoolean() ? TStanZaznaczenia::Zaznaczony
                                                      : TStanZaznaczenia::Niezaznaczony);
        break;
    }
    case 'r': {
        const bool on = pobierz().AsBoolean();
        pole.Kontrolka->setChecked(on);
        if (pole.KontrolkaPomocnicza)
            pole.KontrolkaPomocnicza->setChecked(!on);
        break;
    }
    case 'd':
    case 'e': {
        const QDate data = pobierz().AsDate();
        pokazDate(pole, data, data.isValid() && data > QDate(1900, 1, 1));
        break;
    }
    case 'f':
        pole.Kontrolka->setNumber(pobierz().AsFloat());
        break;
    case 'g':
        *pole.Zmienna = pobierz().AsFloat();
        break;
    case 'i':
        *pole.ZmiennaInt = pobierz().AsInteger();
        break;
    case 'l':
        pole.Kontrolka->setIndex(pobierz().AsInteger() - 1);
        break;
    default:
        break;
    }
}

void wyczyscPole(const TDataField& pole)
{
    switch (pole.Rodzaj.toLower().unicode()) {
    case 'a':
    case 't':
        pole.Kontrolka->setText({});
        break;
    case 's':
        pole.ZmiennaTekst->clear();
        break;
    case 'b':
    case 'p':
        pole.Kontrolka->setChecked(false);
        break;
    case 'n':
        pole.Kontrolka->setCheckState(TStanZaznaczenia::Szary);
        break;
    case 'r':
        if (pole.KontrolkaPomocnicza)
            pole.KontrolkaPomocnicza->setChecked(true);
        break;
    case 'd':
    case 'e':
        pole.Kontrolka->setDate(QDate(RokRoboczy(), 1, 1));
        if (pole.KontrolkaPomocnicza) {
            pole.KontrolkaPomocnicza->setChecked(false);
            pole.KontrolkaPomocnicza->click();
        }
        break;
    case 'f':
        pole.Kontrolka->setNumber(0.0);
        break;
    case 'g':
        *pole.Zmienna = 0.0;
        break;
    case 'i':
        *pole.ZmiennaInt = 0;
        break;
    case 'l':
        pole.Kontrolka->setIndex(-1);
        break;
    default:
        break;
    }
}

void zapiszPole(const TDataField& pole, TCommand& parametry)
{
    const QChar rodzaj = pole.Rodzaj.toLower();
    if (QStringLiteral("atbpnrdefgil").indexOf(rodzaj) < 0)
        return;   // 's' and unknown letters write nothing
    TParameter& p = parametry.ParamByName(pole.Kolumna);
    const auto calkowita = [&p](int v) {
        p.DataType = QMetaType::Int;
        p.Value = v;
    };
    switch (rodzaj.unicode()) {
    case 'a':
    case 't':
        p.DataType = QMetaType::QString;
        p.Value = pole.Kontrolka->text();
        break;
    case 'b':
    case 'p':
    case 'r':
        calkowita(pole.Kontrolka->isChecked() ? 1 : 0);
        break;
    case 'n':
        if (pole.Kontrolka->checkState() == TStanZaznaczenia::Szary) {
            p.DataType = QMetaType::Int;
            p.Value = QVariant();
        } else {
            calkowita(pole.Kontrolka->isChecked() ? 1 : 0);
        }
        break;
    case 'd':
        if (!pole.KontrolkaPomocnicza || pole.KontrolkaPomocnicza->isChecked())
            TDataM::SetDateParam(p, pole.Kontrolka->date());
        else
            TDataM::SetNullDateParam(p);
        break;
    case 'e':
        if (pole.Kontrolka->isEnabled())
            TDataM::SetDateParam(p, pole.Kontrolka->date());
        else
            TDataM::SetNullDateParam(p);
        break;
    case 'f':
        p.DataType = QMetaType::Double;
        p.Value = pole.Kontrolka->number();
        break;
    case 'g':
        p.DataType = QMetaType::Double;
        p.Value = *pole.Zmienna;
        break;
    case 'i':
        calkowita(*pole.ZmiennaInt);
        break;
    case 'l':
        calkowita(pole.Kontrolka->index() + 1);
        break;
    default:
        break;
    }
}

} // namespace

void WczytajPola(const TPola& pola, const TDataSet* fields)
{
    for (const TDataField& pole : pola) {
        if (fields)
            wczytajPole(pole, *fields);
        else
            wyczyscPole(pole);
    }
}

void ZapiszPola(const TPola& pola, TCommand& parametry)
{
    for (const TDataField& pole : pola)
        zapiszPole(pole, parametry);
}

} // namespace qx
