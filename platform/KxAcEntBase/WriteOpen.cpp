// The write-open assertion of the application's entity setters.
#include "KxAcEntBase/WriteOpen.h"

#include <stdexcept>
#include <string>

#include "arx/db/Object.h"
#include "script/InputQueue.h"
#include "script/Text.h"

void KxAssertWriteOpen(const AcDbObject* obj, const char* setter) {
  if (!obj || obj->isWriteEnabled()) return;
  const std::string what = std::string(setter) + " on object " + script::toUtf8(obj->objectId().handle().text()) +
                           ", which is not open for write";
  script::InputQueue::instance().fail(what);
  throw std::logic_error(what);
}
