-- SPDX-License-Identifier: GPL-3.0-or-later
-- The user's rates: one record, never more. 2010/11 statutory figures for UIF and the
-- skills levy; the fund rates are the employer's to fill in.
CREATE TABLE Setup (
    PensionCont DOUBLE,
    EmployerPenCont DOUBLE,
    EmployeeUIF DOUBLE,
    EmployerUIF DOUBLE,
    SkillLevy DOUBLE,
    ProvCont DOUBLE,
    EmployerProvCont DOUBLE,
    UIFLimit DOUBLE
);
INSERT INTO Setup VALUES (0, 0, 1, 1, 1, 0, 0, 12478);
