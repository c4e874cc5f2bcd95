-- SPDX-License-Identifier: GPL-3.0-or-later
-- Zelmora's class diary on the school's PostgreSQL server: the role and the database the program
-- connects to. Run it once, as the server's superuser:
--     sudo -u postgres psql -f /usr/share/zelmora/postgres/diario-scuola.sql
-- then give the role its password (typed twice, never written in a file):
--     sudo -u postgres psql -c '\password zelmora'
-- The role zelmora logs in and owns the database zelmora and its schema zelmora, nothing else: it
-- makes no roles or databases, is no superuser, and the schema is the only place it can create
-- anything. The program creates its own tables there, and upgrades them, at its first connection.
\set ON_ERROR_STOP on

CREATE ROLE zelmora LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS;
CREATE DATABASE zelmora OWNER zelmora;
-- Nobody else may connect to it, or make temporary tables in it.
REVOKE ALL ON DATABASE zelmora FROM PUBLIC;
-- The program's names are looked up in its own schema only.
ALTER ROLE zelmora SET search_path = zelmora;

\connect zelmora
-- Since PostgreSQL 15 the schema public belongs to the database's owner, which would let the role
-- create anything there: it goes back to the superuser running this file, and nobody may create in
-- it (servers before 15 let everybody).
ALTER SCHEMA public OWNER TO CURRENT_USER;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
CREATE SCHEMA zelmora AUTHORIZATION zelmora;
