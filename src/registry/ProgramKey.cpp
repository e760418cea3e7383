#include "registry/ProgramKey.h"

#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"

namespace zac::ProgramKey {

bool enter(EasyRegistry &registry, bool create)
{
    if (create) {
        // A fresh store has no keys below the root yet.
        registry.cd(root);
        registry.makeKey(below);
        registry.cd(path);
        return true;
    }
    try {
        registry.cd(path);
        return true;
    } catch (const RegistryError &e) {
        if (e.description() == RegistryError::apiError(RegistryResult::notFound).description()) {
            return false;
        }
        throw;
    }
}

} // namespace zac::ProgramKey
