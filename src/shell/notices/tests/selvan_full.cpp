// SPDX-License-Identifier: GPL-3.0-or-later
// A news module with the four entry points; the loader never calls them.
extern "C" {
int SelvanInit() { return 1; }
int SelvanGetParams() { return 2; }
int SelvanDoSteering() { return 3; }
int SelvanClose() { return 4; }
}
