/*
 * Rethrows the exception in flight to sort it by type; with none in flight, `throw;` ends the
 * program.
 */
#include "desktop/failure_text.h"

#include <exception>
#include <new>

QString currentFailure() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return QStringLiteral("zabrakło pamięci");
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("nieznany błąd");
  }
}
