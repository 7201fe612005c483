#pragma once
// Records of the user tables: groups and users.

#include "db/fixed_text.h"

namespace db {

struct SysGrpRow
{
    qint32 Grp_Id = 0;
    Fixed<32> GrpLib;
    Fixed<3> Perm;
    Fixed<16> GrpMaj;
};

struct SysUsrRow
{
    qint32 Usr_Id = 0;
    Fixed<32> UsrLib;
    Fixed<32> UsrPswd;
    Fixed<16> UsrMaj;
};

inline SysGrpRow SysGrp;
inline SysUsrRow SysUsr;

} // namespace db
