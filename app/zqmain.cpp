#include <clocale>

#include "app/zqwindowshell.h"

int main() {
  std::setlocale(LC_ALL, "");
  return ZQ::RunWindowShell();
}
