/*
 * Hands control to MainProgram and returns 0 when that ends.
 */
#include "ui/start_up.h"

int main() { MainProgram(); }
