-- SPDX-License-Identifier: GPL-3.0-or-later
-- The report database: one table per printout, each with exactly one record that every
-- print overwrites. Labels, names and dates are text; amounts are doubles (they take the
-- integer 0 as well). The first record is blank: empty texts, zero amounts.

CREATE TABLE SalPackage (
    MonAnn TEXT, TPName TEXT, TPAge DOUBLE, MonAnnSal TEXT, NetMonSal DOUBLE, CostToComp DOUBLE,
    CompCar DOUBLE, CompCarCC DOUBLE, TravAll DOUBLE, TravAllCC DOUBLE,
    MedAidCont DOUBLE, MedAidContCC DOUBLE, PMems DOUBLE, AddBens DOUBLE, TaxFreeMedPrint DOUBLE,
    OtherTaxFB DOUBLE, OtherTaxFBCC DOUBLE, PenDeduct DOUBLE, PenDeductCC DOUBLE,
    ProvDeduct DOUBLE, ProvDeductCC DOUBLE, RADirective TEXT, RADeduct DOUBLE, MedDeduct DOUBLE,
    UIFCont DOUBLE, UIFContCC DOUBLE, SkillLevy DOUBLE, TaxDeduct DOUBLE,
    PrinMembers TEXT, BenMembers TEXT, OEXPTXT TEXT,
    ODedTxt0 TEXT, ODedR0 TEXT, ODedNum0 DOUBLE, ODedNumCC0 DOUBLE,
    ODedTxt1 TEXT, ODedR1 TEXT, ODedNum1 DOUBLE, ODedNumCC1 DOUBLE,
    ODedTxt2 TEXT, ODedR2 TEXT, ODedNum2 DOUBLE, ODedNumCC2 DOUBLE,
    ODedTxt3 TEXT, ODedR3 TEXT, ODedNum3 DOUBLE, ODedNumCC3 DOUBLE,
    GSal DOUBLE, TotCostComp DOUBLE, PlusCompCar1 TEXT, PlusCompCar2 TEXT
);
INSERT INTO SalPackage VALUES (
    '', '', 0, '', 0, 0,
    0, 0, 0, 0,
    0, 0, 0, 0, 0,
    0, 0, 0, 0,
    0, 0, '', 0, 0,
    0, 0, 0, 0,
    '', '', '',
    '', '', 0, 0,
    '', '', 0, 0,
    '', '', 0, 0,
    '', '', 0, 0,
    0, 0, '', ''
);

CREATE TABLE IRP5Ann (
    TypeAM TEXT, Employee TEXT, Age TEXT, AgeNum DOUBLE, Sal TEXT, SalNum DOUBLE,
    DirFees TEXT, DirFeesNum DOUBLE, TravAll TEXT, RecBefNum DOUBLE, Bonus TEXT, BonusNum DOUBLE,
    MedExp TEXT, MedExpNum DOUBLE, PenCont TEXT, PenContNum DOUBLE, RACont TEXT, RAContNum DOUBLE,
    SDate TEXT, SDateNum TEXT, EDate TEXT, EDateNum TEXT,
    SITE TEXT, SITENum DOUBLE, PAYE TEXT, PAYENum DOUBLE, Total TEXT, TotalNum DOUBLE, EOE TEXT
);
INSERT INTO IRP5Ann VALUES (
    '', '', '', 0, '', 0,
    '', 0, '', 0, '', 0,
    '', 0, '', 0, '', 0,
    '', '', '', '',
    '', 0, '', 0, '', 0, ''
);

CREATE TABLE IRP5Mon (
    TypeAM TEXT, Employee TEXT, Age TEXT, AgeNum DOUBLE, Sal TEXT, SalNum DOUBLE,
    DirFees TEXT, DirFeesNum DOUBLE, TravAll TEXT, TravOne DOUBLE, TravTwo DOUBLE, Bonus TEXT, BonusNum DOUBLE,
    MedExp TEXT, MedExpNum DOUBLE, PenCont TEXT, PenContNum DOUBLE, RACont TEXT, RAContNum DOUBLE,
    SDate TEXT, SDateNum TEXT, EDate TEXT, EDateNum TEXT, Total TEXT, TotalNum DOUBLE,
    UIFEMPE TEXT, UIFEMPENum DOUBLE, UIFEMPR TEXT, UIFEMPRNum DOUBLE, SDL TEXT, SDLNum DOUBLE, EOE TEXT
);
INSERT INTO IRP5Mon VALUES (
    '', '', '', 0, '', 0,
    '', 0, '', 0, 0, '', 0,
    '', 0, '', 0, '', 0,
    '', '', '', '', '', 0,
    '', 0, '', 0, '', 0, ''
);

CREATE TABLE IRP5Week (
    TypeAM TEXT, Employee TEXT, Age TEXT, AgeNum DOUBLE, Sal TEXT, SalNum DOUBLE,
    DirFees TEXT, DirFeesNum DOUBLE, TravAll TEXT, RecBefNum DOUBLE, Bonus TEXT, BonusNum DOUBLE,
    MedExp TEXT, MedExpNum DOUBLE, PenCont TEXT, PenContNum DOUBLE, RACont TEXT, RAContNum DOUBLE,
    SDate TEXT, SDateNum TEXT, EDate TEXT, EDateNum TEXT, Total TEXT, TotalNum DOUBLE,
    UIFEMPE TEXT, UIFEMPENum DOUBLE, UIFEMPR TEXT, UIFEMPRNum DOUBLE, SDL TEXT, SDLNum DOUBLE, EOE TEXT
);
INSERT INTO IRP5Week VALUES (
    '', '', '', 0, '', 0,
    '', 0, '', 0, '', 0,
    '', 0, '', 0, '', 0,
    '', '', '', '', '', 0,
    '', 0, '', 0, '', 0, ''
);

CREATE TABLE IRP5Day (
    TypeAM TEXT, Employee TEXT, Age TEXT, AgeNum DOUBLE, Sal TEXT, SalNum DOUBLE,
    DirFees TEXT, DirFeesNum DOUBLE, TravAll TEXT, RecBefNum DOUBLE, Bonus TEXT, BonusNum DOUBLE,
    MedExp TEXT, MedExpNum DOUBLE, PenCont TEXT, PenContNum DOUBLE, RACont TEXT, RAContNum DOUBLE,
    Total TEXT, TotalNum DOUBLE,
    UIFEMPE TEXT, UIFEMPENum DOUBLE, UIFEMPR TEXT, UIFEMPRNum DOUBLE, SDL TEXT, SDLNum DOUBLE, EOE TEXT
);
INSERT INTO IRP5Day VALUES (
    '', '', '', 0, '', 0,
    '', 0, '', 0, '', 0,
    '', 0, '', 0, '', 0,
    '', 0,
    '', 0, '', 0, '', 0, ''
);

CREATE TABLE compcar (
    TPName TEXT, FBCC1 DOUBLE, FBCC5 DOUBLE, FBCC2 TEXT, FBCC3 TEXT, FBANS1 DOUBLE, FBANS2 DOUBLE
);
INSERT INTO compcar VALUES ('', 0, 0, '', '', 0, 0);

CREATE TABLE traveldeduction (
    TPName TEXT, CARNO DOUBLE, mta01 TEXT, mta04 DOUBLE, mta05 DOUBLE, mta06 DOUBLE, mta07 DOUBLE,
    tadeduction DOUBLE, MTD DOUBLE, MBD DOUBLE, mpd DOUBLE,
    mta08 DOUBLE, mta09 DOUBLE, mta10 DOUBLE, mta11 DOUBLE, mta12 DOUBLE, mta13 DOUBLE,
    totcost DOUBLE, pu DOUBLE,
    mta03 DOUBLE, mta14 DOUBLE, cv DOUBLE, fce DOUBLE, fc DOUBLE, mc DOUBLE, tatc DOUBLE,
    FCDet TEXT, MCDet TEXT, DateStart TEXT, DateEnd TEXT
);
INSERT INTO traveldeduction VALUES (
    '', 0, '', 0, 0, 0, 0,
    0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0,
    0, 0, 0, 0, 0, 0, 0,
    '', '', '', ''
);

CREATE TABLE CarComparison (
    TPName TEXT, PTInc DOUBLE, PTComit DOUBLE, CarVal DOUBLE, TaxAmount DOUBLE, TaxAmount2 DOUBLE,
    TaxComit1 DOUBLE, TaxComit2 DOUBLE, YesNo TEXT, OrigVal DOUBLE, AllRec DOUBLE,
    CloseKM DOUBLE, OpenKM DOUBLE, BussKM DOUBLE, FuelOil DOUBLE, RepMain DOUBLE, InsLic DOUBLE,
    OtherExp DOUBLE, WearTear DOUBLE, LeasePay DOUBLE, TaxComit3 DOUBLE
);
INSERT INTO CarComparison VALUES (
    '', 0, 0, 0, 0, 0,
    0, 0, '', 0, 0,
    0, 0, 0, 0, 0, 0,
    0, 0, 0, 0
);

CREATE TABLE CompHouse (
    TPName TEXT, Salary DOUBLE, Rooms DOUBLE, Rent DOUBLE, Period DOUBLE, Amount DOUBLE,
    Furniture TEXT, Power TEXT
);
INSERT INTO CompHouse VALUES ('', 0, 0, 0, 0, 0, '', '');
