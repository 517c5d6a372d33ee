#include "content/content.h"

namespace qb {

void registerContent() {}
void resetProcessState() {}

}  // namespace qb
