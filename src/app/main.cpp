// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the application object, then the run of the program.
#include "app/program.h"
#include "core/ui/qx_application.h"

int main(int argc, char** argv)
{
    qx::QxApplication app(argc, argv);
    return qx::UruchomProgram();
}
