-- Releasing abandoned reservations at every start reads only the flagged
-- rows: a partial index on them (both engines have partial indexes).
CREATE INDEX IX_RV_REMANENT_REZERWACJA ON RV_REMANENT (ID_UZYTKOWNIKA) WHERE FLAGA <> 0;
CREATE INDEX IX_RV_DOWOD_WEWNETRZNY_REZERWACJA ON RV_DOWOD_WEWNETRZNY (ID_UZYTKOWNIKA) WHERE FLAGA <> 0;
