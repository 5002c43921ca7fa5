// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include <QDate>

class QCheckBox;
class QDateEdit;
class QLineEdit;

// "PKD": one PKD code of a firm address (object type 135), opened only from
// the address card on its command, so the code is kept or dropped with the
// address. The opener leaves "IDAdresu" (-1 while the address is being
// added), "MinData" and "MaxData" (an empty date: no upper limit).
namespace qx {

class TFPKD : public TFFormatkaEdit {
public:
    explicit TFPKD(QWidget* owner = nullptr);

    QDateEdit* dtOdDnia;
    QCheckBox* cbDoDnia;
    QDateEdit* dtDoDnia;
    QLineEdit* ENrPKD;
    QLineEdit* mOpisPKD;
    QLineEdit* mUwagi;
    QCheckBox* cbPrzewazajacy;

    int IdAdresu = 0;
    QDate MinData;
    QDate MaxData;

    void cbDoDniaClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    void wczytaj(const TDataSet& rekord);
};

} // namespace qx
